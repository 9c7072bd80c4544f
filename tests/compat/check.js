// SPDX-License-Identifier: MIT
// Checks what the site ships against the browsers of .browserslistrc, with the
// ecosystem's tools: es-check for its scripts' syntax, eslint-plugin-compat for the web
// APIs they call, doiuse for its stylesheet, and wabt's wasm-validate with every
// WebAssembly feature switched off that one of the browsers lacks, by MDN's
// compatibility data. Anything newer than the oldest of them fails, and so does a
// policy that lets script turn text into code.
// Usage: node check.js WEB_BUILD   (the browser build's folder: fendrel.js, site/)
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const path = require('path');
const bcd = require('@mdn/browser-compat-data');
const browserslist = require('browserslist');
const doiuse = require('doiuse');
const {ESLint} = require('eslint');
const compat = require('eslint-plugin-compat');
const postcss = require('postcss');

const root = path.resolve(__dirname, '../..'), build = path.resolve(process.argv[2]);
const query = browserslist.loadConfig({path: root}), browsers = browserslist(query);
const scripts = ['pagestart.js', 'keypad.js', 'page.js'].map((name) => path.join(root, 'view/web', name));
const shipped = [path.join(build, 'fendrel.js'), path.join(build, 'site/sw.js'), path.join(build, 'site/fendrel-core.js')]; // the first is in index.html

// The WebAssembly features that wabt checks unless told not to, by their names there.
const wabtNames = {'bulk-memory-operations': 'bulk-memory', 'fixed-width-SIMD': 'simd', 'multi-value': 'multi-value',
  'non-trapping-float-to-int-conversions': 'saturating-float-to-int', 'reference-types': 'reference-types',
  'sign-extension-operations': 'sign-extension'};
const bcdNames = {chrome: 'chrome', edge: 'edge', and_chr: 'chrome_android', android: 'webview_android', firefox: 'firefox',
  and_ff: 'firefox_android', safari: 'safari', ios_saf: 'safari_ios', samsung: 'samsunginternet_android'};
const versionOf = (text) => text.replace('≤', '').split('-')[0].split('.').map(Number);
const atLeast = (version, first) => (version[0] - first[0] || (version[1] || 0) - (first[1] || 0)) >= 0;

// Whether the browser ("safari 15") has the feature, with no flag and in full.
function has(feature, browser) {
  const [name, version] = browser.split(' ');
  if (!bcdNames[name]) throw new Error(`no compatibility data name for ${name}`);
  const support = [].concat(bcd.webassembly[feature].__compat.support[bcdNames[name]])[0];
  return !!support && typeof support.version_added === 'string' && /^≤?\d/.test(support.version_added) && !support.flags
    && !support.partial_implementation && atLeast(versionOf(version), versionOf(support.version_added));
}

// Runs one check; what it finds, or its failure, fails the whole.
async function check(what, problems) {
  const found = await problems().catch((error) => [String(error.stdout || '') + error.message]);
  if (found.length) process.exitCode = 1;
  console.log(`${what}: ${found.length ? 'FAILED\n  ' + found.join('\n  ') : 'passed'}`);
}

(async () => {
  console.log(`browsers: ${query.join(', ')}`);
  await check('syntax of the shipped scripts (es-check)', async () => {
    execFileSync(path.join(__dirname, 'node_modules/.bin/es-check'), ['checkBrowser', ...shipped, '--checkFeatures',
      `--browserslistPath=${path.join(root, '.browserslistrc')}`], {encoding: 'utf8'});
    return [];
  });
  await check('web APIs the scripts call (eslint-plugin-compat)', async () => {
    const eslint = new ESLint({cwd: root, overrideConfigFile: true, overrideConfig: [compat.configs['flat/recommended'],
      {languageOptions: {ecmaVersion: 'latest', sourceType: 'script'}, settings: {browsers: query}}]});
    return (await eslint.lintFiles([...scripts, ...shipped.slice(1)])).flatMap((file) =>
      file.messages.map((message) => `${path.relative(root, file.filePath)}:${message.line}: ${message.message}`));
  });
  await check('the page\'s policy: no \'unsafe-eval\'', async () => {
    const policy = fs.readFileSync(path.join(build, 'site/index.html'), 'utf8').match(/Content-Security-Policy" content="([^"]*)/)[1];
    return policy.includes("'unsafe-eval'") ? [policy] : [];
  });
  await check('the stylesheet (doiuse)', async () => {
    const usages = [], stylesheet = path.join(root, 'data/web/fendrel.css');
    await postcss([doiuse({browsers, onFeatureUsage: (usage) => usages.push(usage.message)})])
      .process(fs.readFileSync(stylesheet, 'utf8'), {from: stylesheet});
    return usages;
  });
  await check('the module\'s WebAssembly features (wasm-validate)', async () => {
    const off = Object.keys(wabtNames).filter((feature) => !browsers.every((browser) => has(feature, browser)));
    console.log(`  without ${off.join(', ')}`);
    execFileSync('wasm-validate', [...off.map((feature) => `--disable-${wabtNames[feature]}`), path.join(build, 'site/fendrel.wasm')],
      {encoding: 'utf8'});
    return [];
  });
})();
