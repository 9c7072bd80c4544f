// SPDX-License-Identifier: MIT
// The Win32 display label.
#include "view/win32/anzeigelabel.h"

#include "view/win32/widetext.h"
#include "view/windowlayout.h"

#include <cmath>

AnzeigeLabel::AnzeigeLabel(HWND parent, HINSTANCE instance, const std::string& caption)
    // Without SS_NOTIFY a static control is transparent to the mouse; SS_NOPREFIX
    // shows an ampersand as itself.
    : m_hwnd(CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0,
                             parent, nullptr, instance, nullptr))
{
    showCaption(caption);
}

AnzeigeLabel::~AnzeigeLabel()
{
    if (m_font)
        DeleteObject(m_font);
}

void AnzeigeLabel::showCaption(const std::string& caption)
{
    SetWindowTextW(m_hwnd, widened(caption).c_str());
}

void AnzeigeLabel::setShown(bool shown)
{
    ShowWindow(m_hwnd, shown ? SW_SHOWNA : SW_HIDE);
}

void AnzeigeLabel::colour(Colour)
{
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

void AnzeigeLabel::place(const Area& area, double fontPixels)
{
    SetWindowPos(m_hwnd, nullptr, area.left, area.top, area.width(), area.height(), SWP_NOZORDER | SWP_NOACTIVATE);
    // A negative height asks for the character (em) height, as a pixel size does.
    const HFONT font = CreateFontW(-static_cast<int>(std::lround(fontPixels)), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                   ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   VARIABLE_PITCH | FF_SWISS, widened(WindowLayout::fontFamily).c_str());
    SendMessageW(m_hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (m_font)
        DeleteObject(m_font);
    m_font = font;
}
