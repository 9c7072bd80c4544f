// SPDX-License-Identifier: MIT
#pragma once
// The Win32 display label: a static text control. It lets the mouse through to the
// window, which decides what a click hit; the window also gives it its colours.

#include "view/form.h"

#include <windows.h>

class AnzeigeLabel final : public Form::LabelView {
public:
    AnzeigeLabel(HWND parent, HINSTANCE instance, const std::string& caption);
    ~AnzeigeLabel();
    AnzeigeLabel(const AnzeigeLabel&) = delete;
    AnzeigeLabel& operator=(const AnzeigeLabel&) = delete;

    void showCaption(const std::string& caption) override;
    void setShown(bool shown) override;
    // Repaints it in the colour the window now gives it.
    void colour(Colour colour) override;
    void place(const Area& area, double fontPixels) override;
    bool isControl(HWND control) const { return control == m_hwnd; }

private:
    HWND m_hwnd;
    HFONT m_font = nullptr;
};
