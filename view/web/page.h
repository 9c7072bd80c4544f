// SPDX-License-Identifier: MIT
#pragma once
// What the page's JavaScript (fendrel.js) does for the C++ side, the module's imports:
// the canvas, the label element and the page's events. Sizes and places are in device
// pixels; the page turns them into CSS pixels.

#include <emscripten/em_macros.h>

extern "C" {
// Listens to the client area's mouse, touch and keys, the keypad's keys, the label's
// activation by assistive technology, and changes of the viewport, of the device
// pixel ratio and of the pointer.
void fendrel_attach() EM_IMPORT(fendrel_attach);
// Client area and canvas of this many device pixels; the canvas is then blank.
void fendrel_client_size(int width, int height) EM_IMPORT(fendrel_client_size);
void fendrel_fill(int x, int y, int width, int height, int red, int green, int blue) EM_IMPORT(fendrel_fill);
// Sets the label element's text, as text, never as HTML.
void fendrel_label_caption(const char* text) EM_IMPORT(fendrel_label_caption);
void fendrel_label_visible(bool visible) EM_IMPORT(fendrel_label_visible);
void fendrel_label_forecolor(int red, int green, int blue) EM_IMPORT(fendrel_label_forecolor);
void fendrel_label_place(int left, int top, int width, int height, double fontPixels, double linePixels) EM_IMPORT(fendrel_label_place);
// The decimal separator of the browser's language, written to the buffer and ended
// by a zero; gives its length.
int fendrel_decimal_separator(char* buffer, int size) EM_IMPORT(fendrel_decimal_separator);
// Milliseconds since 1970, as precise as the browser tells them.
double fendrel_clock() EM_IMPORT(fendrel_clock);
// Puts the message in place of the client area; the page takes no more input.
void fendrel_show_error(const char* message) EM_IMPORT(fendrel_show_error);
}
