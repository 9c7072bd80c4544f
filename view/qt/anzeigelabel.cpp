// SPDX-License-Identifier: MIT
// The Qt display label.
#include "view/qt/anzeigelabel.h"

#include "view/qt/qtcolour.h"
#include "view/windowlayout.h"

#include <QFont>

#include <cmath>
#include <utility>

AnzeigeLabel::AnzeigeLabel(QWidget* parent, const std::string& caption) : QLabel(parent)
{
    // Plain text keeps markup-like characters in a caption from being rendered as rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Clicks fall through to the window, which decides what was hit.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    showCaption(caption);
}

void AnzeigeLabel::showCaption(const std::string& caption)
{
    // Turns CR LF into LF, so the label breaks lines where the caption does.
    m_caption = QString::fromStdString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // If a show is already queued, only m_caption changes, and the queued call shows the newest
    // text. Many writes in one event thus end in a single setText.
    if (std::exchange(m_showPending, true))
        return;
    // Posted before anything the same event repaints, so the new text is what is
    // painted first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before setText, so a caption written afterwards queues a show of its own.
            m_showPending = false;
            setText(m_caption);
        },
        Qt::QueuedConnection);
}

void AnzeigeLabel::colour(Colour colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, toQColor(colour));
    setPalette(colours);
}

void AnzeigeLabel::place(const Area& area, double fontPixels)
{
    setGeometry(area.left, area.top, area.width(), area.height());
    QFont font(QString::fromUtf8(WindowLayout::fontFamily));
    // Qt takes whole pixel sizes, so the size is rounded: 13.5 becomes 14.
    font.setPixelSize(static_cast<int>(std::lround(fontPixels)));
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
}
