// SPDX-License-Identifier: MIT
// The browser's display label.
#include "view/web/anzeigelabel.h"

#include "view/web/page.h"

#include <algorithm>

// The text goes on the page only while the label is shown, so that a screen reader
// hears the report once, when it appears, not the pieces it is built from.
void AnzeigeLabel::showCaption(const std::string& caption)
{
    if (m_shown)
        fendrel_label_caption(caption.c_str());
}

void AnzeigeLabel::setShown(bool shown)
{
    if (shown && !m_shown)
        fendrel_label_caption(m_form.caption().c_str());
    m_shown = shown;
    fendrel_label_visible(shown);
}

void AnzeigeLabel::colour(Colour colour)
{
    fendrel_label_forecolor(redOf(colour), greenOf(colour), blueOf(colour));
}

void AnzeigeLabel::place(const Area& area, double fontPixels)
{
    // A font made larger than the picture's still leaves room for the report's 23
    // lines: the prompt, a blank line, twenty shots and the means. (One device pixel
    // is kept for the browser's rounding of each line.)
    constexpr int reportLines = 23;
    const double line = std::min(1.2 * fontPixels, (area.height() - 1.0) / reportLines);
    fendrel_label_place(area.left, area.top, area.width(), area.height(), fontPixels, line);
}
