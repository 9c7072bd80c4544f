// SPDX-License-Identifier: MIT
// The page's side of the browser front end, the last part of its script: it lays the
// page out, starts the program and gives it the canvas, the label element and the
// page's events, with the keypad of keypad.js. It holds no exercise logic; the C++
// side decides what an event means and what to draw.
//
// The program is the C++ core, as a WebAssembly module or, where the browser runs
// none, as the same module translated to JavaScript; both take the same imports and
// give the same exports. The page's first frame waits for neither: the build wrote the
// prompt that the exercise shows at its start into the page, and this script, run as
// the page is read, lays the page out at once. An event that comes before the
// program has started waits for it.

var client = document.getElementById('fendrel');
var canvas = client.querySelector('canvas');
var context;          // the canvas's, once the module draws; until then the canvas is clear
var label = document.getElementById('AnzeigeLbl');
var program;          // the core's exports, once it has started
var waiting = [];     // the events before that: the name of the export, its arguments
var stopped = false;  // after a run-time error the page takes no more input
var clientWidth = 0;  // the client area in device pixels; its height follows from the picture's
var clientTop = 0;    // device pixels above it: the margin, and the request to turn
var viewportSize = [0, 0]; // the layout viewport in device pixels
var leastFont = 0;    // device pixels the label's font has at least
var ratio = 1;
var resolution;       // the media query that tells of a change of the ratio
var fillColour = -1;  // the canvas's fill now, red << 16 | green << 8 | blue
var separator = '';   // the decimal separator of the browser's language, once learned
// Windows' virtual-key codes for the keys the exercise knows; the keypad's Enter is
// "Enter" too, and with Num Lock off its arrows are arrows.
var keyCodes = {ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Enter: 13};

// Device pixels of free page around the client area, room for its focus ring: a whole
// number of CSS pixels that is a whole number of device pixels too, where there is
// one, so that the canvas starts on a device pixel.
function margin() {
  for (var css = 3; css <= 20; ++css)
    if (Math.abs(css * ratio - Math.round(css * ratio)) < 1e-6) return Math.round(css * ratio);
  return Math.ceil(3 * ratio);
}

function css(devicePixels) {
  return devicePixels / ratio + 'px';
}

// The client area's width in device pixels, in a room of so many. As on the desktops,
// a whole number of device pixels per picture pixel, the most that fits up to the
// ratio made whole (halves up); but on a touch screen of a ratio of 2 or more, whose
// pixels are too small for the eye to tell one more from one less, as large as fits;
// and where not even one device pixel per picture pixel fits, smaller, so that the
// whole client area can be seen. A picture edge x then lies on the device pixel
// floor(x * width / 792) (view/scale.h).
function widthIn(room, touch) {
  // The widest client area whose height, floor(573 x width / 792), fits the room.
  var fitting = Math.max(1, Math.min(room[0], Math.floor(((room[1] + 1) * 792 - 1) / 573)));
  if (fitting < 792 || (touch && ratio >= 2)) return fitting;
  return 792 * Math.min(Math.floor(fitting / 792), ratio < 1.5 ? 1 : Math.floor(ratio + 0.5));
}

function layOut() {
  var m = margin(), height = Math.floor(573 * clientWidth / 792), style = client.style;
  var at = function (x) { return Math.floor(x * clientWidth / 792); };
  style.left = css(m);
  style.top = css(clientTop);
  style.width = canvas.style.width = css(clientWidth);
  style.height = canvas.style.height = css(height);
  // The label where every window has it (WindowLayout::label), its font 19 picture
  // pixels or `leastFont`, whichever is larger; the line no higher than leaves room for
  // the report's 23 lines, the prompt, a blank line, twenty shots and the means (a
  // device pixel kept for the browser's rounding of each).
  var top = at(8), labelHeight = at(561) - top, font = Math.max(19 * clientWidth / 792, leastFont);
  [at(8), top, at(777) - at(8), labelHeight, font, Math.min(1.2 * font, (labelHeight - 1) / 23)].forEach(function (value, i) {
    label.style[['left', 'top', 'width', 'height', 'fontSize', 'lineHeight'][i]] = css(value);
  });
  layOutKeypad([m, clientTop, clientWidth, height], viewportSize, m, ratio);
  // The canvas holds exactly the pixels the program draws, whatever size the browser
  // tells for its box; a new size clears it, and the program draws it anew.
  if (canvas.width === clientWidth && canvas.height === height) return;
  canvas.width = clientWidth;
  canvas.height = height;
  fillColour = -1; // a new size resets the context's fill
  if (program) program.fendrel_viewport(clientWidth);
}

// Lays the page out in the room the viewport gives, at every change of size and of the
// device pixel ratio (zoom, another screen), and when the keypad comes or goes.
function viewport() {
  // Whatever the browser says, a ratio that can be drawn at: no canvas of a size no
  // browser allocates.
  ratio = window.devicePixelRatio > 0 && window.devicePixelRatio <= 16 ? window.devicePixelRatio : 1;
  // The layout viewport, which a pinch leaves as it is. Everything on the page is
  // fixed to it, so nothing widens it either, as a phone's browser does for a page
  // that overflows.
  var root = document.documentElement, m = margin();
  viewportSize = [Math.floor(root.clientWidth * ratio), Math.floor(root.clientHeight * ratio)];
  var width = viewportSize[0] - 2 * m, height = viewportSize[1] - 2 * m;
  // The room that each place of the pad leaves the client area below `top` device
  // pixels, and the place of the largest picture.
  var choose = function (top) {
    var best = null;
    keypadPlaces(width / ratio, (height - top) / ratio).forEach(function (place) {
      var across = Math.ceil(place.across * ratio);
      var room = [width - (place.beside ? across : 0), height - top - (place.below ? across : 0)];
      var fit = Math.min(room[0] / 792, room[1] / 573);
      if (!best || fit > best.fit) best = {place: place, room: room, fit: fit};
    });
    return best;
  };
  var best = choose(0);
  // Wherever the room holds a client area of 500 x 362 CSS pixels, at which the
  // label's 19 picture pixels are 12 CSS pixels, the least a phone's text should be,
  // the text is at least that large. Where it is not, on a device held upright, a
  // request to turn it goes above the client area.
  var legible = best.room[0] >= 500 * ratio && best.room[1] >= 362 * ratio;
  var turn = askToTurn(keypadShown() && root.clientHeight > root.clientWidth && !legible, m, ratio);
  if (turn) best = choose(turn);
  padPlace = best.place;
  clientTop = m + turn;
  leastFont = legible ? 12 * ratio : 0;
  clientWidth = widthIn(best.room, keypadShown());
  layOut();
  // Kept, so that the query lives on until the ratio changes. By its prefixed name,
  // the one every browser of the list knows (Safari before 16 knows no resolution).
  resolution = window.matchMedia && matchMedia('(-webkit-device-pixel-ratio:' + ratio + ')');
  if (resolution && resolution.addEventListener) resolution.addEventListener('change', viewport, {once: true});
}

// Only the report needs it, and the first Intl call loads the browser's locale data,
// which takes long enough to be seen at start: learned once the page is idle, or when
// the report asks first. A language the browser cannot format in gives a point.
function learnSeparator() {
  if (separator) return;
  try {
    separator = new Intl.NumberFormat(navigator.language).formatToParts(1.5).filter(function (part) {
      return part.type === 'decimal';
    })[0].value;
  } catch (e) {}
  separator = separator || '.';
}

// Hands an event to the module, or keeps it until the module has started.
function send(name, args) {
  if (stopped) return;
  if (program) program[name].apply(null, args);
  else waiting.push([name, args]);
}

function at(event) {
  var box = client.getBoundingClientRect();
  return [Math.floor((event.clientX - box.left) * ratio), Math.floor((event.clientY - box.top) * ratio)];
}

function pressed(event) {
  client.focus();
  var place = at(event);
  send('fendrel_mouse_down', [event.button, place[0], place[1], event.detail === 2]);
}

// Released anywhere: outside the client area it completes no click.
function released(event) {
  var place = at(event);
  send('fendrel_mouse_up', [event.button, place[0], place[1]]);
}

function keyDown(code, shift) {
  send('fendrel_key_down', [code, shift]);
}

// The module's memory as bytes, anew each time: it may have grown.
function memory() {
  return new Uint8Array(program.memory.buffer);
}

// The text that the C++ side keeps at `pointer`, ended by a zero.
function text(pointer) {
  var bytes = memory(), end = pointer;
  while (bytes[end]) ++end;
  return new TextDecoder().decode(bytes.subarray(pointer, end));
}

function rgb(red, green, blue) {
  return 'rgb(' + red + ',' + green + ',' + blue + ')';
}

// What the C++ side calls (view/web/page.h).
var imports = {
  fendrel_fill: function (x, y, width, height, red, green, blue) {
    var colour = red << 16 | green << 8 | blue;
    if (colour !== fillColour) {
      context.fillStyle = rgb(red, green, blue);
      fillColour = colour;
    }
    context.fillRect(x, y, width, height);
  },
  fendrel_label_caption: function (pointer) {
    label.textContent = text(pointer);
  },
  fendrel_label_visible: function (visible) {
    label.hidden = !visible;
  },
  fendrel_label_forecolor: function (red, green, blue) {
    label.style.color = rgb(red, green, blue);
  },
  fendrel_decimal_separator: function (buffer, size) {
    learnSeparator();
    var bytes = new TextEncoder().encode(separator).subarray(0, size - 1);
    memory().set(bytes, buffer);
    memory()[buffer + bytes.length] = 0;
    return bytes.length;
  },
  fendrel_clock: function () {
    return Date.now();
  },
  fendrel_show_error: function (message) {
    stopped = true;
    replaceClientWith(text(message));
  },
  proc_exit: function () { throw 'Fendrel has ended.'; }, // after a run-time error
};

function start(exports) {
  program = exports;
  context = canvas.getContext('2d', {alpha: false});
  program._initialize();
  program.fendrel_start();
  program.fendrel_viewport(clientWidth);
  pageStarting = false;
  waiting.forEach(function (event) { send(event[0], event[1]); });
  // Version 1.2 kept the module's bytes in local storage; nothing reads them now.
  try { localStorage.removeItem('fendrel.wasm'); } catch (e) {}
  // What can wait until the exercise has started, so as not to hold it up.
  // eslint-disable-next-line compat/compat -- where there is none (Safari), a timeout
  (window.requestIdleCallback || setTimeout)(learnSeparator);
  // Without one (a private window, say), the page still works, only not offline. Where
  // the page runs the JavaScript core, the worker keeps that too.
  if (navigator.serviceWorker) navigator.serviceWorker.register(window.fendrelCore ? 'sw.js?core' : 'sw.js').catch(function () {});
}

// The ring around the client area shows where the keys go, to whoever uses keys; a
// click or a tap takes it away. (The browsers' own :focus-visible counts the focus the
// page gives the client area at a press as a keyboard's.)
addEventListener('keydown', function () { if (!client.className) client.classList.add('keys'); }, true);
addEventListener('pointerdown', function () { client.classList.remove('keys'); }, true);
client.addEventListener('mousedown', pressed);
addEventListener('mouseup', released);
// A finger or a pen, the primary one, by its pointer events; the mouse events a
// browser would make of them follow no more. The mouse keeps its own, as on any
// desktop.
var touch = function (handle) {
  return function (event) {
    if (event.pointerType === 'mouse' || !event.isPrimary) return;
    event.preventDefault();
    handle(event);
  };
};
client.addEventListener('pointerdown', touch(pressed));
addEventListener('pointerup', touch(released));
client.addEventListener('contextmenu', function (event) { if (keypadShown()) event.preventDefault(); });
client.addEventListener('keydown', function (event) {
  var code = keyCodes[event.key];
  if (code) event.preventDefault(); // no scrolling; other keys keep their meaning
  keyDown(code || event.keyCode || 0, (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0));
});
attachKeypad(function (code) { keyDown(code, 0); }, viewport);
// The mouse passes through the label; a click that reaches it comes from assistive
// technology, which activates the label as the press action does.
label.addEventListener('click', function () { send('fendrel_label_activated', []); });
addEventListener('resize', viewport);
viewport();
client.focus();

// The module, compiled and started as every browser allows on its main thread: from
// its bytes, without waiting for them there. Where that fails (no WebAssembly at all,
// as without a JIT, or a module refused, by a policy the browser reads otherwise or
// by any limit of its own), the JavaScript core, which only such a browser fetches.
// On a first visit the core is fetched once the prompt has been painted, so that the
// first frame waits for nothing and shares the page's thread and connection with
// nothing: at once where the browser does not tell of its paints, and after half a
// second should it not paint (a page opened behind others). A returning visitor's
// service worker has it on the device: at once.
var loading = false;
function load() {
  if (loading) return;
  loading = true;
  (window.WebAssembly ? fetch('fendrel.wasm').then(function (response) { return response.arrayBuffer(); }).then(function (bytes) {
    return WebAssembly.instantiate(bytes, {env: imports, wasi_snapshot_preview1: imports});
  }) : Promise.reject()).then(function (module) { start(module.instance.exports); }, function () {
    var script = document.createElement('script');
    script.src = 'fendrel-core.js';
    script.onload = function () { start(fendrelCore(imports)); };
    script.onerror = failedToStart;
    document.head.append(script);
  });
}
if (navigator.serviceWorker && navigator.serviceWorker.controller) load();
if ((window.PerformanceObserver && PerformanceObserver.supportedEntryTypes || []).indexOf('paint') < 0) load();
else new PerformanceObserver(function (paints) {
  if (paints.getEntriesByName('first-contentful-paint').length) load();
}).observe({type: 'paint', buffered: true});
setTimeout(load, 500);
