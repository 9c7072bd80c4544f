// SPDX-License-Identifier: MIT
// The browser's main window: painting, the page's events and the scale.
#include "view/web/fendrelwindow.h"

#include "view/background.h"
#include "view/web/page.h"

#include <utility>

void FendrelWindow::viewport(int clientWidth)
{
    m_form.rescale(Scale(clientWidth));
    paintDirty();
}

void FendrelWindow::paintDirty()
{
    if (m_dirty.empty())
        return;
    // The background first, then every box over it: a canvas shows nothing of this
    // until the event is done, so nothing flickers.
    const auto fill = [](const Area& area, Colour colour) {
        fendrel_fill(area.left, area.top, area.width(), area.height(), redOf(colour), greenOf(colour), blueOf(colour));
    };
    fill(m_dirty, fallbackBackground);
    m_form.eachBox(std::exchange(m_dirty, {}), fill);
}

void FendrelWindow::mouseDown(MouseButton button, int x, int y, bool secondOfDoubleClick)
{
    if (secondOfDoubleClick)
        m_form.mouseDoubleClicked(button);
    else
        m_form.mousePressed(button, x, y);
}

void FendrelWindow::mouseUp(MouseButton button, int x, int y)
{
    m_form.mouseReleased(button, x, y);
    paintDirty();
}

void FendrelWindow::keyDown(int keyCode, int shift)
{
    m_form.keyPressed(keyCode, shift);
    paintDirty();
}

void FendrelWindow::labelActivated()
{
    m_form.activated(Control::Label);
    paintDirty();
}

void FendrelWindow::invalidate(const Area& area)
{
    m_dirty = m_dirty.united(area);
}

Area FendrelWindow::clientArea() const
{
    return {0, 0, m_form.scale().clientWidth(), m_form.scale().clientHeight()};
}
