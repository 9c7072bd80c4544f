// SPDX-License-Identifier: MIT
#pragma once
// The browser's display label: a text element above the canvas. Mouse events pass
// through it to the client area, which decides what a click hit.

#include "view/form.h"

class AnzeigeLabel final : public Form::LabelView {
public:
    // `form` gives the text to show when the label comes back.
    explicit AnzeigeLabel(const Form& form) : m_form(form) {}

    void showCaption(const std::string& caption) override;
    void setShown(bool shown) override;
    void colour(Colour colour) override;
    void place(const Area& area, double fontPixels) override;

private:
    const Form& m_form;
    bool m_shown = true; // its text is on the page
};
