// SPDX-License-Identifier: MIT
// The browser's display label.
#include "view/web/anzeigelabel.h"

#include "view/web/page.h"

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

// The page places the label itself, as it lays itself out before the module has
// started (view/web/page.js).
void AnzeigeLabel::place(const Area&, double) {}
