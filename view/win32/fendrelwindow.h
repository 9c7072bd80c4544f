// SPDX-License-Identifier: MIT
#pragma once
// The Win32 main window: the toolkit's side of the Form. It draws at a whole-number
// multiple of its pixels for the monitor's dpi.

#include "view/form.h"
#include "view/win32/anzeigelabel.h"

#include <windows.h>

#include <memory>

class FendrelWindow final : private Form::Toolkit {
public:
    // Creates the window and its label, not yet shown.
    explicit FendrelWindow(HINSTANCE instance);
    ~FendrelWindow();
    FendrelWindow(const FendrelWindow&) = delete;
    FendrelWindow& operator=(const FendrelWindow&) = delete;

    Form& form() { return m_form; }
    void show(int showCommand);

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void paint();
    Colour background() const;
    void rescale(UINT dpi);
    void mouseDown(MouseButton button, LPARAM position);
    void mouseUp(MouseButton button, WPARAM buttonsHeld, LPARAM position);

    void invalidate(const Area& area) override;
    Area clientArea() const override;
    Form::LabelView& labelView() override { return *m_anzeigeLbl; }

    HWND m_hwnd = nullptr;
    Form m_form{*this};
    std::unique_ptr<AnzeigeLabel> m_anzeigeLbl;
};
