// SPDX-License-Identifier: MIT
// The page's keypad for phones and tablets, part of the page's script after
// pagestart.js. Its five keys send the exercise's own keys, the Windows virtual-key
// codes in their data-key, each exactly as the keyboard's would be sent; held, a key
// repeats as a held key does. Shown where the primary pointer is coarse (a finger),
// beside the client area or below it, wherever the picture is larger, and at the
// bottom of the screen, where the hand that holds it reaches; on a device held upright
// whose picture would be too small to read, a request to turn it goes above both.

var keypad = document.getElementById('keypad');
var turnRequest = document.getElementById('turn');
var coarsePointer = window.matchMedia && matchMedia('(pointer: coarse)'); // a finger, not a mouse
var keySize = 56;     // CSS pixels of a key where there is room,
var leastKeySize = 44; // and the least, which WCAG 2.2 asks for
var keyGap = 8;       // CSS pixels between keys, and between the pad and the client area
var firstRepeat = 500, repeatEvery = 33; // milliseconds, as a keyboard's repeat
var padPlace; // where the pad is, one of keypadPlaces()
var pressKey; // sends a key, as attachKeypad() was given it
var keysListening = false; // the keys' listeners, added when the pad is first shown

function keypadShown() {
  return !!coarsePointer && coarsePointer.matches;
}

// Where the pad can go in a viewport of so many CSS pixels, less the margins: beside
// the client area or below it, its keys as large as the other side lets them be;
// nowhere where there is no pad. `across` is what it takes from the client area's
// side, the gap before it included.
function keypadPlaces(width, height) {
  if (!keypadShown()) return [{beside: false, below: false, key: keySize, across: 0}];
  return [true, false].map(function (beside) {
    var key = Math.max(leastKeySize, Math.min(keySize, Math.floor(((beside ? height : width) - 2 * keyGap) / 3)));
    return {beside: beside, below: !beside, key: key, across: 3 * key + 3 * keyGap};
  });
}

// Shows or hides the request to turn the device; gives the device pixels it takes from
// the top, the margin below it included.
function askToTurn(turn, margin, ratio) {
  turnRequest.hidden = !turn;
  if (!turn) return 0;
  turnRequest.style.left = turnRequest.style.top = turnRequest.style.right = margin / ratio + 'px';
  return Math.ceil(turnRequest.getBoundingClientRect().height * ratio) + margin;
}

// Places the pad at the bottom of the viewport, a margin off its edges: beside the
// client area at the right, where the thumb of a hand that holds the device across
// rests; or below it, centred under it, within reach of a hand that holds it upright.
// The client area (left, top, width, height), the viewport (width, height) and the
// margin in device pixels.
function layOutKeypad(client, viewport, margin, ratio) {
  var size = 3 * padPlace.key + 2 * keyGap, style = keypad.style; // CSS pixels
  keypad.hidden = !keypadShown();
  if (keypadShown() && !keysListening) listenToKeys();
  style.setProperty('--key', padPlace.key + 'px');
  style.left = (padPlace.beside ? (viewport[0] - margin) / ratio - size : (client[0] + client[2] / 2) / ratio - size / 2) + 'px';
  style.top = (viewport[1] - margin) / ratio - size + 'px';
}

// `send(code)` sends a key; `laidOut()` is called when the pad comes or goes.
function attachKeypad(send, laidOut) {
  pressKey = send;
  if (coarsePointer && coarsePointer.addEventListener) coarsePointer.addEventListener('change', laidOut);
}

function listenToKeys() {
  keysListening = true;
  keypad.querySelectorAll('button').forEach(function (button) {
    var code = Number(button.dataset.key), timer = 0;
    // clearTimeout ends an interval as well: the two share their numbers.
    var release = function () { clearTimeout(timer); };
    button.addEventListener('pointerdown', function (event) {
      event.preventDefault(); // the keyboard stays with the client area
      // A finger is held by the key it touched; let go of, sliding off is seen.
      button.releasePointerCapture(event.pointerId);
      release();
      pressKey(code);
      timer = setTimeout(function () {
        pressKey(code);
        timer = setInterval(function () { pressKey(code); }, repeatEvery);
      }, firstRepeat);
    });
    ['pointerup', 'pointerleave', 'pointercancel'].forEach(function (type) { button.addEventListener(type, release); });
    // A screen reader's activation comes as a click without a pointer.
    button.addEventListener('click', function (event) { if (event.detail === 0) pressKey(code); });
  });
  keypad.addEventListener('contextmenu', function (event) { event.preventDefault(); });
}
