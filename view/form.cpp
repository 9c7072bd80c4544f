// SPDX-License-Identifier: MIT
// The main window's shared part: layers, label, scale, clicks and keys.
#include "view/form.h"

#include "view/background.h"
#include "view/windowlayout.h"

#include <algorithm>

Form::Form(Toolkit& toolkit)
    : m_toolkit(toolkit), m_layers(*this), m_label(toolkit)
{
}

void Form::dirty(const Area& area)
{
    m_toolkit.invalidate(m_scale.device(area));
}

void Form::rescale(const Scale& scale)
{
    m_scale = scale;
    m_toolkit.labelView().place(scale.device(WindowLayout::label), WindowLayout::fontPixelSize * scale.factor());
    m_toolkit.invalidate(m_toolkit.clientArea());
}

Control Form::controlAt(int x, int y) const
{
    const Area client = m_toolkit.clientArea();
    return ::controlAt(x, y, client.width(), client.height(), m_scale, m_label.shown);
}

void Form::mousePressed(MouseButton button, int x, int y)
{
    m_click.press(button, controlAt(x, y));
}

void Form::mouseDoubleClicked(MouseButton button)
{
    m_click.doubleClick(button);
}

void Form::mouseReleased(MouseButton button, int x, int y)
{
    clicked(m_click.release(button, controlAt(x, y)));
}

void Form::pointerLost()
{
    m_click.cancel();
}

void Form::keyPressed(int keyCode, int shift, int repeatCount)
{
    // Every repeat of a held key is a key press of its own: holding an arrow moves the
    // post a pixel per repeat, holding Enter shoots once per repeat.
    for (int press = 0; press < std::max(1, repeatCount); ++press)
        m_events->Form_KeyDown(keyCode, shift);
}

void Form::activated(Control control)
{
    // The label can be pressed only while it is shown.
    clicked(control == Control::Label && !m_label.shown ? Control::None : control);
}

void Form::clicked(Control control)
{
    if (control == Control::Label)
        m_events->AnzeigeLbl_Click();
    else if (control == Control::Window)
        m_events->Form_Click();
}

Colour Form::background(Colour systemDialog) const
{
    return windowBackground(systemDialog, m_label.foreColor);
}

void Form::Label::Caption(const std::string& text)
{
    caption = text;
    toolkit.labelView().showCaption(text);
}

void Form::Label::Visible(bool visible)
{
    shown = visible;
    toolkit.labelView().setShown(visible);
}

void Form::Label::ForeColor(Colour colour)
{
    foreColor = colour;
    toolkit.labelView().colour(colour);
}
