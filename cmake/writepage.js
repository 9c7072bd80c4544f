// SPDX-License-Identifier: MIT
// Writes the page with its stylesheet and its script inside it, so that its first frame
// needs no other file, and with the label as the exercise shows it at its start: the
// page's module is started here as the page starts it, and what it writes to the label
// goes into the page. The page's Content-Security-Policy then allows exactly that
// style and that script, by their digests.
// Usage: node writepage.js PAGE STYLESHEET SCRIPT MODULE OUTPUT
'use strict';
const crypto = require('crypto');
const fs = require('fs');

const [pageFile, styleFile, scriptFile, moduleFile, output] = process.argv.slice(2);

// What the module shows in its label once started; its other imports do nothing here.
function startingLabel(bytes) {
  const label = {};
  let memory;
  const text = (pointer) => {
    const all = new Uint8Array(memory.buffer);
    return Buffer.from(all.subarray(pointer, all.indexOf(0, pointer))).toString('utf8');
  };
  const page = {
    fendrel_label_caption: (pointer) => { label.caption = text(pointer); },
    fendrel_label_visible: (visible) => { label.shown = Boolean(visible); },
    fendrel_label_forecolor: (red, green, blue) => { label.colour = `rgb(${red}, ${green}, ${blue})`; },
  };
  const imports = new Proxy(page, {get: (known, name) => known[name] || (() => 0)});
  const {exports} = new WebAssembly.Instance(new WebAssembly.Module(bytes), {env: imports, wasi_snapshot_preview1: imports});
  memory = exports.memory;
  exports._initialize();
  exports.fendrel_start();
  return label;
}

function replaceOnce(text, what, by) {
  if (text.split(what).length !== 2) throw new Error(`${pageFile} has not exactly one ${what}`);
  return text.replace(what, () => by);
}

const digest = (text) => `'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

const label = startingLabel(fs.readFileSync(moduleFile));
if (!label.shown || !label.caption || !label.colour) throw new Error(`the module shows no label at its start: ${JSON.stringify(label)}`);
// The stylesheet without its comments and its runs of blanks, and the label's colour.
const style = (fs.readFileSync(styleFile, 'utf8') + `#AnzeigeLbl { color: ${label.colour}; }`)
  .replace(/\/\*[\s\S]*?\*\//g, '').replace(/\s+/g, ' ').replace(/ ?([{};]) ?/g, '$1').trim();
const script = fs.readFileSync(scriptFile, 'utf8').trim();
if (/<\/script/i.test(script)) throw new Error(`${scriptFile} would end its script element early`);

let page = fs.readFileSync(pageFile, 'utf8');
page = replaceOnce(page, '<link rel="stylesheet" href="fendrel.css">', `<style>${style}</style>`);
page = replaceOnce(page, '<script src="fendrel.js"></script>', `<script>${script}</script>`);
page = replaceOnce(page, "style-src 'self'", `style-src ${digest(style)}`);
page = replaceOnce(page, "script-src 'self'", `script-src 'self' ${digest(script)}`);
page = replaceOnce(page, '<div id="AnzeigeLbl" role="status"></div>', `<div id="AnzeigeLbl" role="status">${escape(label.caption)}</div>`);
fs.writeFileSync(output, page);
