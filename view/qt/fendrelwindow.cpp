// SPDX-License-Identifier: MIT
// The Qt main window: its scale, painting, mouse and keys.
#include "view/qt/fendrelwindow.h"

#include "view/qt/displayscale.h"
#include "view/qt/keymapping.h"
#include "view/qt/qtcolour.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace {

QRect toQRect(const Area& area)
{
    return QRect(area.left, area.top, area.width(), area.height());
}

MouseButton buttonOf(const QMouseEvent& event)
{
    return event.button() == Qt::LeftButton ? MouseButton::Primary : MouseButton::Other;
}

QPoint at(const QMouseEvent& event)
{
    return QPoint(static_cast<int>(std::floor(event.position().x())), static_cast<int>(std::floor(event.position().y())));
}

} // namespace

FendrelWindow::FendrelWindow() : m_anzeigeLbl(new AnzeigeLabel(this, m_form.caption()))
{
    setWindowTitle(QString::fromUtf8(WindowLayout::title));
    fitScreen();
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    // We paint every pixel ourselves; no need for Qt to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FendrelWindow::fitScreen()
{
    const QRect free = screen()->availableGeometry();
    const int scale = WindowLayout::fittingScale(displayScale(*screen()), m_frame.width(), m_frame.height(),
                                                 free.width(), free.height());
    if (scale == m_scale)
        return;
    m_scale = scale;
    resize(WindowLayout::clientWidth * scale, WindowLayout::clientHeight * scale);
    m_form.rescale(Scale::whole(scale));
}

void FendrelWindow::showEvent(QShowEvent*)
{
    // The native window exists from the first show on; a filter is installed only once.
    windowHandle()->installEventFilter(this);
    connect(windowHandle(), &QWindow::screenChanged, this, &FendrelWindow::fitScreen, Qt::UniqueConnection);
}

bool FendrelWindow::eventFilter(QObject*, QEvent* event)
{
    // The frame's size is known once the window manager has framed the window, which
    // it has by the time the window is first exposed.
    if (event->type() == QEvent::Expose && !m_frameKnown && windowHandle()->isExposed()) {
        m_frameKnown = true;
        m_frame = frameGeometry().size() - size();
        fitScreen();
    }
    return false;
}

void FendrelWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, toQColor(m_form.background(fromQColor(palette().window().color()))));
    m_form.eachBox({area.left(), area.top(), area.right() + 1, area.bottom() + 1},
                   [&](const Area& box, Colour colour) { painter.fillRect(toQRect(box), toQColor(colour)); });
}

void FendrelWindow::mousePressEvent(QMouseEvent* event)
{
    m_form.mousePressed(buttonOf(*event), at(*event).x(), at(*event).y());
}

void FendrelWindow::mouseReleaseEvent(QMouseEvent* event)
{
    m_form.mouseReleased(buttonOf(*event), at(*event).x(), at(*event).y());
}

void FendrelWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_form.mouseDoubleClicked(buttonOf(*event));
}

void FendrelWindow::keyPressEvent(QKeyEvent* event)
{
    m_form.keyPressed(virtualKeyCode(event->key(), event->modifiers()), shiftState(event->modifiers()), event->count());
}

bool FendrelWindow::focusNextPrevChild(bool)
{
    return false;
}

void FendrelWindow::invalidate(const Area& area)
{
    update(toQRect(area));
}

Area FendrelWindow::clientArea() const
{
    return {0, 0, width(), height()};
}
