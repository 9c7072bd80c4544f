// SPDX-License-Identifier: MIT
// Start of the browser front end: the page's client area wired to the exercise. The
// page starts it through fendrel_start, gives it the client area's width through
// fendrel_viewport, and sends its events through the other exported functions below;
// between them the browser's own event loop runs.
#include "app/program.h"
#include "runtime/errorreport.h"
#include "runtime/randomsequence.h"
#include "view/decimalseparator.h"
#include "view/errordialog.h"
#include "view/web/fendrelwindow.h"
#include "view/web/page.h"

#include <emscripten/emscripten.h>

#include <cstdint>

namespace {

Program<FendrelWindow>* program = nullptr;

MouseButton buttonOf(int button)
{
    return button == 0 ? MouseButton::Primary : MouseButton::Other;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void fendrel_viewport(int clientWidth)
{
    program->window().viewport(clientWidth);
}

EMSCRIPTEN_KEEPALIVE void fendrel_mouse_down(int button, int x, int y, bool secondOfDoubleClick)
{
    program->window().mouseDown(buttonOf(button), x, y, secondOfDoubleClick);
}

EMSCRIPTEN_KEEPALIVE void fendrel_mouse_up(int button, int x, int y)
{
    program->window().mouseUp(buttonOf(button), x, y);
}

EMSCRIPTEN_KEEPALIVE void fendrel_key_down(int keyCode, int shift)
{
    program->window().keyDown(keyCode, shift);
}

EMSCRIPTEN_KEEPALIVE void fendrel_label_activated()
{
    program->window().labelActivated();
}

EMSCRIPTEN_KEEPALIVE void fendrel_start()
{
    setErrorPresenter(showErrorDialog);
    // Seeded from the page's clock, in nanoseconds.
    static RandomSequence random([] { return static_cast<std::uint64_t>(fendrel_clock() * 1e6); });
    static Program<FendrelWindow> webProgram(random, userDecimalSeparator);
    program = &webProgram;
}

} // extern "C"
