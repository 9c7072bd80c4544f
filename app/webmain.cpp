// SPDX-License-Identifier: MIT
// Start of the browser front end: the page's client area wired to the exercise. The
// page starts it through fendrel_start and sends its events through the other
// exported functions below; between them the browser's own event loop runs.
#include "app/clickdispatch.h"
#include "exercise/fendrel.h"
#include "runtime/errorreport.h"
#include "runtime/randomsequence.h"
#include "view/decimalseparator.h"
#include "view/errordialog.h"
#include "view/web/fendrelwindow.h"
#include "view/web/page.h"

#include <emscripten/emscripten.h>

#include <cstdint>

namespace {

class WebForm {
public:
    explicit WebForm(RandomSource& random)
        : m_window([this](Control control) { dispatchClick(m_fendrel, control); },
                   [this](int keyCode, int shift) { m_fendrel.Form_KeyDown(keyCode, shift); }),
          m_fendrel(m_window.surface(), m_window.anzeigeLbl(), random, userDecimalSeparator)
    {
        m_fendrel.Form_Load();
    }
    FendrelWindow& window() { return m_window; }

private:
    FendrelWindow m_window;
    Fendrel m_fendrel;
};

WebForm* form = nullptr;

MouseButton buttonOf(int button)
{
    return button == 0 ? MouseButton::Primary : MouseButton::Other;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void fendrel_viewport(double devicePixelRatio, bool touch, int roomWidth, int roomHeight,
                                           double leastFontPixels)
{
    form->window().viewport(devicePixelRatio, touch, roomWidth, roomHeight, leastFontPixels);
}

EMSCRIPTEN_KEEPALIVE void fendrel_repaint()
{
    form->window().repaint();
}

EMSCRIPTEN_KEEPALIVE void fendrel_mouse_down(int button, int x, int y, bool secondOfDoubleClick)
{
    form->window().mouseDown(buttonOf(button), x, y, secondOfDoubleClick);
}

EMSCRIPTEN_KEEPALIVE void fendrel_mouse_up(int button, int x, int y)
{
    form->window().mouseUp(buttonOf(button), x, y);
}

EMSCRIPTEN_KEEPALIVE void fendrel_key_down(int keyCode, int shift)
{
    form->window().keyDown(keyCode, shift);
}

EMSCRIPTEN_KEEPALIVE void fendrel_label_activated()
{
    form->window().labelActivated();
}

EMSCRIPTEN_KEEPALIVE void fendrel_start()
{
    setErrorPresenter(showErrorDialog);
    // Seeded from the page's clock, in nanoseconds.
    static RandomSequence random([] { return static_cast<std::uint64_t>(fendrel_clock() * 1e6); });
    static WebForm webForm(random);
    form = &webForm;
    fendrel_attach();
}

} // extern "C"
