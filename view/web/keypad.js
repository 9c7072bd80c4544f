// SPDX-License-Identifier: MIT
// The page's keypad for phones and tablets, handed to Emscripten's linker as a library
// beside page.js. Its five keys send the exercise's own keys, the Windows virtual-key
// codes in their data-key, each exactly as the keyboard's would be sent; held, a key
// repeats as a held key does. Shown where the primary pointer is coarse (a finger),
// beside the client area or below it, wherever the picture is larger; on a device
// held upright whose picture would be too small to read, a request to turn it goes
// above both.

mergeInto(LibraryManager.library, {
  $Keypad: {
    element: null, turn: null,
    coarse: null,   // the media query that tells a finger from a mouse
    key: 56,        // CSS pixels of a key where there is room,
    leastKey: 44,   // and the least, which WCAG 2.2 asks for
    gap: 8,         // CSS pixels between keys, and between the pad and the client area
    firstRepeat: 500, repeat: 33, // milliseconds, as a keyboard's repeat
    place: {beside: false, below: false, key: 56},

    shown: function () { return !!Keypad.coarse && Keypad.coarse.matches; },
    // Where the pad can go in a viewport of so many CSS pixels, less the margins: beside
    // the client area or below it, its keys as large as the other side lets them be;
    // nowhere where there is no pad. `across` is what it takes from the client area's
    // side, the gap before it included.
    places: function (width, height) {
      if (!Keypad.shown()) return [{beside: false, below: false, key: Keypad.key, across: 0}];
      return [true, false].map(function (beside) {
        var side = beside ? height : width;
        var key = Math.max(Keypad.leastKey, Math.min(Keypad.key, Math.floor((side - 2 * Keypad.gap) / 3)));
        return {beside: beside, below: !beside, key: key, across: 3 * key + 3 * Keypad.gap};
      });
    },
    // Shows or hides the request to turn the device; gives the device pixels it takes
    // from the top, the margin below it included.
    ask: function (turn, margin, ratio) {
      Keypad.turn.hidden = !turn;
      if (!turn) return 0;
      Keypad.turn.style.left = Keypad.turn.style.top = Keypad.turn.style.right = margin / ratio + 'px';
      return Math.ceil(Keypad.turn.getBoundingClientRect().height * ratio) + margin;
    },
    // Places the pad beside or below the client area, all in device pixels.
    layOut: function (left, top, clientWidth, clientHeight, ratio) {
      var place = Keypad.place, gap = Keypad.gap * ratio, pad = Keypad.element.style;
      Keypad.element.hidden = !Keypad.shown();
      pad.setProperty('--key', place.key + 'px');
      pad.left = (place.beside ? left + clientWidth + gap : left) / ratio + 'px';
      pad.top = (place.below ? top + clientHeight + gap : top) / ratio + 'px';
    },
    // pressKey(code) sends a key; laidOut() is called when the pad comes or goes.
    attach: function (pressKey, laidOut) {
      Keypad.element.querySelectorAll('button').forEach(function (button) {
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
            timer = setInterval(function () { pressKey(code); }, Keypad.repeat);
          }, Keypad.firstRepeat);
        });
        ['pointerup', 'pointerleave', 'pointercancel'].forEach(function (type) { button.addEventListener(type, release); });
        // A screen reader's activation comes as a click without a pointer.
        button.addEventListener('click', function (event) { if (event.detail === 0) pressKey(code); });
      });
      Keypad.element.addEventListener('contextmenu', function (event) { event.preventDefault(); });
      if (Keypad.coarse && Keypad.coarse.addEventListener) Keypad.coarse.addEventListener('change', laidOut);
    },
  },

  $Keypad__postset: "Keypad.element = document.getElementById('keypad');" +
    "Keypad.turn = document.getElementById('turn');" +
    "Keypad.coarse = window.matchMedia && matchMedia('(pointer: coarse)');",
});
