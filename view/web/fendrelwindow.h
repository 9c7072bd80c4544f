// SPDX-License-Identifier: MIT
#pragma once
// The browser's main window: the toolkit's side of the Form, the page's client area, a
// canvas with the label element above it. It gets every mouse event of the client
// area, the label's included, and draws as large as the page's room lets it.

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
    // The room for the client area, in device pixels, the device pixel ratio, whether
    // the pointer is a finger, and the least size of the label's font.
    void viewport(double devicePixelRatio, bool touch, int roomWidth, int roomHeight, double leastFontPixels);
    // The whole client area, after the page gave the canvas other pixels.
    void repaint();

private:
    void invalidate(const Area& area) override;
    Area clientArea() const override;
    Form::LabelView& labelView() override { return m_anzeigeLbl; }

    // Paints what the event made dirty, at once: a key's old and new post mostly overlap.
    void paintDirty();

    Form m_form{*this};
    AnzeigeLabel m_anzeigeLbl{m_form};
    bool m_placed = false; // the page has told its room
    double m_leastFontPixels = 0;
    Area m_dirty;             // in device pixels
};
