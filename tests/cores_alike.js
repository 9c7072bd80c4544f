// SPDX-License-Identifier: MIT
// The page's two cores, the WebAssembly module and the same module as JavaScript, given
// the same clock and the same long stream of random events (clicks anywhere, keys of
// every kind, new widths of the client area), make the very same calls to the page:
// every box on the canvas, every text, colour and showing of the label. The seed is
// new each run and printed; FENDREL_MODEL_SEED reruns one.
// Usage: node cores_alike.js SITE_FOLDER
'use strict';
const assert = require('assert');
const fs = require('fs');
const vm = require('vm');

const site = process.argv[2], seed = Number(process.env.FENDREL_MODEL_SEED || Math.floor(Math.random() * 2 ** 32));
console.log(`seed ${seed} (rerun with FENDREL_MODEL_SEED=${seed})`);

// The calls one core makes, from its start through 30,000 events.
function play(instantiate) {
  const calls = [], note = (name) => (...args) => { calls.push(`${name} ${args}`); };
  let core, now = 1765584000000.125, state = seed;
  const random = (n) => ((state = (Math.imul(state, 1103515245) + 12345) >>> 0) >>> 8) % n;
  const text = (at, bytes = new Uint8Array(core.memory.buffer)) => Buffer.from(bytes.subarray(at, bytes.indexOf(0, at))).toString();
  core = instantiate({fendrel_fill: note('fill'), fendrel_label_visible: note('visible'), fendrel_label_forecolor: note('colour'),
    fendrel_label_caption: (at) => note('caption')(text(at)), fendrel_show_error: (at) => note('error')(text(at)),
    fendrel_decimal_separator: (buffer) => { new Uint8Array(core.memory.buffer).set([44, 0], buffer); return 1; },
    fendrel_clock: () => (now += 1234.5678), proc_exit: () => { throw new Error('the core ended'); }});
  core._initialize();
  core.fendrel_start();
  core.fendrel_viewport(792);
  for (let i = 0; i < 30000; ++i) {
    const pick = random(100), x = random(3000) - 500, y = random(2000) - 500;
    if (pick < 70) core.fendrel_key_down([37, 38, 39, 40, 13, 13, 13, 65, 16, 0][random(10)], random(8));
    else if (pick < 95) core[pick < 80 ? 'fendrel_mouse_down' : 'fendrel_mouse_up'](random(2), x, y, random(4) === 0);
    else if (pick < 98) core.fendrel_label_activated();
    else core.fendrel_viewport(1 + random(3000));
  }
  return calls;
}

const compiled = new WebAssembly.Module(fs.readFileSync(`${site}/fendrel.wasm`));
const fromModule = play((imports) => new WebAssembly.Instance(compiled, {env: imports, wasi_snapshot_preview1: imports}).exports);
vm.runInThisContext(fs.readFileSync(`${site}/fendrel-core.js`, 'utf8'));
const fromScript = play(fendrelCore); // eslint-disable-line no-undef -- defined by the core's own script
const reports = fromModule.filter((call) => call.startsWith('caption Zum Starten hier klicken []\r\n\r\n1.')).length;
assert(reports > 10, `only ${reports} runs finished`);
fromModule.forEach((call, i) => assert.strictEqual(fromScript[i], call, `call ${i} differs`));
assert.strictEqual(fromScript.length, fromModule.length);
console.log(`the two cores alike: ${fromModule.length} calls, ${reports} reports`);
