// SPDX-License-Identifier: MIT
#pragma once
// What the page's script (view/web/page.js) does for the C++ side, the module's
// imports: the canvas and the label element. Places are in device pixels of the client
// area. The page lays itself out, the label's place and the canvas's size included,
// and sends the module its events.

#include <emscripten/em_macros.h>

extern "C" {
void fendrel_fill(int x, int y, int width, int height, int red, int green, int blue) EM_IMPORT(fendrel_fill);
// Sets the label element's text, as text, never as HTML.
void fendrel_label_caption(const char* text) EM_IMPORT(fendrel_label_caption);
void fendrel_label_visible(bool visible) EM_IMPORT(fendrel_label_visible);
void fendrel_label_forecolor(int red, int green, int blue) EM_IMPORT(fendrel_label_forecolor);
// The decimal separator of the browser's language, written to the buffer and ended
// by a zero; gives its length.
int fendrel_decimal_separator(char* buffer, int size) EM_IMPORT(fendrel_decimal_separator);
// Milliseconds since 1970, as precise as the browser tells them.
double fendrel_clock() EM_IMPORT(fendrel_clock);
// Puts the message in place of the client area; the page takes no more input.
void fendrel_show_error(const char* message) EM_IMPORT(fendrel_show_error);
}
