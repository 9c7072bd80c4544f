// SPDX-License-Identifier: MIT
// The page's side of the browser front end, the last part of fendrel.js: it loads the
// module and gives it the canvas, the label element and the page's events, with the
// keypad of keypad.js. It holds no exercise logic; the C++ side decides what an event
// means and what to draw.

var client = document.getElementById('fendrel');
var canvas = client.querySelector('canvas');
var context = canvas.getContext('2d', {alpha: false});
var label = document.getElementById('AnzeigeLbl');
var program;          // the module's exports, once it has started
var stopped = false;  // after a run-time error the page takes no more input
var clientSize = [0, 0]; // the client area in device pixels
var clientTop = 0;    // device pixels above it: the margin, and the request to turn
var labelPlace = [0, 0, 0, 0, 0, 0]; // left, top, width, height, font size, line height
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

function layOut() {
  var m = margin(), style = client.style;
  style.left = css(m);
  style.top = css(clientTop);
  style.width = canvas.style.width = css(clientSize[0]);
  style.height = canvas.style.height = css(clientSize[1]);
  ['left', 'top', 'width', 'height', 'fontSize', 'lineHeight'].forEach(function (property, i) {
    label.style[property] = css(labelPlace[i]);
  });
  layOutKeypad(m, clientTop, clientSize[0], clientSize[1], ratio);
}

// Tells the C++ side the room for the client area in device pixels, at every change
// of size and of the device pixel ratio (zoom, another screen), and when the keypad
// comes or goes.
function viewport() {
  // Whatever the browser says, a ratio that can be drawn at: no canvas of a size no
  // browser allocates.
  ratio = window.devicePixelRatio > 0 && window.devicePixelRatio <= 16 ? window.devicePixelRatio : 1;
  // The layout viewport, which a pinch leaves as it is. Everything on the page is
  // fixed to it, so nothing widens it either, as a phone's browser does for a page
  // that overflows.
  var root = document.documentElement, m = margin();
  var width = Math.floor(root.clientWidth * ratio) - 2 * m, height = Math.floor(root.clientHeight * ratio) - 2 * m;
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
  program.fendrel_viewport(ratio, keypadShown(), best.room[0], best.room[1], legible ? 12 * ratio : 0);
  if (clientSize[0]) layOut();
  // Kept, so that the query lives on until the ratio changes.
  resolution = window.matchMedia && matchMedia('(resolution: ' + ratio + 'dppx)');
  if (resolution && resolution.addEventListener) resolution.addEventListener('change', viewport, {once: true});
}

// Where the browser tells the canvas's size in device pixels, and the layout gives it
// other device pixels than asked for (at a ratio like 1.1), the canvas gets exactly
// those, so that its pixels stay the screen's. Elsewhere (WebKit) the canvas keeps the
// size the scale gives it, which the layout makes whole.
function followDevicePixels() {
  if (!window.ResizeObserverEntry || !('devicePixelContentBoxSize' in ResizeObserverEntry.prototype)) return;
  new ResizeObserver(function (entries) {
    var box = entries[0].devicePixelContentBoxSize[0];
    if (box.inlineSize === canvas.width && box.blockSize === canvas.height) return;
    canvas.width = box.inlineSize;
    canvas.height = box.blockSize;
    fillColour = -1;
    program.fendrel_repaint();
  }).observe(canvas, {box: 'device-pixel-content-box'});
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

function at(event) {
  var box = client.getBoundingClientRect();
  return [Math.floor((event.clientX - box.left) * ratio), Math.floor((event.clientY - box.top) * ratio)];
}

function pressed(event) {
  if (stopped) return;
  client.focus();
  var place = at(event);
  program.fendrel_mouse_down(event.button, place[0], place[1], event.detail === 2);
}

// Released anywhere: outside the client area it completes no click.
function released(event) {
  if (stopped) return;
  var place = at(event);
  program.fendrel_mouse_up(event.button, place[0], place[1]);
}

function keyDown(code, shift) {
  if (!stopped) program.fendrel_key_down(code, shift);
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
  fendrel_attach: function () {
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
    label.addEventListener('click', function () {
      if (!stopped) program.fendrel_label_activated();
    });
    addEventListener('resize', viewport);
    followDevicePixels();
    viewport();
    client.focus();
    pageStarting = false;
    (window.requestIdleCallback || setTimeout)(learnSeparator);
    // Without one (a private window, say), the page still works, only not offline.
    if (navigator.serviceWorker) navigator.serviceWorker.register('sw.js').catch(function () {});
  },
  fendrel_client_size: function (width, height) {
    clientSize = [width, height];
    canvas.width = width;
    canvas.height = height;
    fillColour = -1; // a new size resets the context's fill
    layOut();
  },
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
  fendrel_label_place: function (left, top, width, height, fontPixels, linePixels) {
    labelPlace = [left, top, width, height, fontPixels, linePixels];
    layOut();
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
};

// The module. Its bytes are kept in the browser's local storage under the digest the
// build gives this script (moduleDigest), so that a returning visitor's page starts
// it at once, before its first frame, where a download, even from the service worker,
// would take a frame or two. The first visit, or a new version, downloads it.
var system = {proc_exit: function () { throw 'Fendrel has ended.'; }}; // after a run-time error
var modules = {env: imports, wasi_snapshot_preview1: system};

function start(module) {
  program = new WebAssembly.Instance(module, modules).exports;
  program._initialize();
  program.fendrel_start();
}

var kept = '';
try {
  kept = localStorage.getItem('fendrel.wasm') || '';
} catch (e) {} // no local storage: downloaded each time
if (kept.indexOf(moduleDigest + ' ') === 0) {
  var keptBytes = atob(kept.slice(moduleDigest.length + 1)), moduleBytes = new Uint8Array(keptBytes.length);
  for (var i = 0; i < keptBytes.length; ++i) moduleBytes[i] = keptBytes.charCodeAt(i);
  start(new WebAssembly.Module(moduleBytes));
} else {
  fetch('fendrel.wasm').then(function (response) { return response.arrayBuffer(); }).then(function (bytes) {
    try {
      localStorage.setItem('fendrel.wasm', moduleDigest + ' ' + btoa(String.fromCharCode.apply(null, new Uint8Array(bytes))));
    } catch (e) {}
    return WebAssembly.compile(bytes);
  }).then(start);
}
