// SPDX-License-Identifier: MIT
#pragma once
// The browser's main window: the toolkit's side of the Form, the page's client area, a
// canvas with the label element above it. It gets every mouse event of the client
// area, the label's included, and draws at the width the page gives it.

#include "view/form.h"
#include "view/web/anzeigelabel.h"

class FendrelWindow final : private Form::Toolkit {
public:
    FendrelWindow() = default;

    Form& form() { return m_form; }

    // The page's events, each painted at its end; places in device pixels of the
    // client area.
    void mouseDown(MouseButton button, int x, int y, bool secondOfDoubleClick);
    void mouseUp(MouseButton button, int x, int y);
    void keyDown(int keyCode, int shift);
    // A screen reader's activation of the label.
    void labelActivated();
    // The client area's width in device pixels, from the page's layout, told at the
    // start before any event; its canvas is blank and is drawn anew.
    void viewport(int clientWidth);

private:
    void invalidate(const Area& area) override;
    Area clientArea() const override;
    Form::LabelView& labelView() override { return m_anzeigeLbl; }

    // Paints what the event made dirty, at once: a key's old and new post mostly overlap.
    void paintDirty();

    Form m_form{*this};
    AnzeigeLabel m_anzeigeLbl{m_form};
    Area m_dirty; // in device pixels
};
