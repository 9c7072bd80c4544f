// SPDX-License-Identifier: MIT
#pragma once
// The exercise on a front end's main window, loaded and waiting with its prompt: what
// each front end's start-up makes, before it shows the window. The window gives its
// Form to the exercise to draw on and write to, and the Form calls the exercise's
// handlers.

#include "exercise/fendrel.h"

#include <utility>

template <typename Window>
class Program {
public:
    template <typename... WindowArguments>
    explicit Program(RandomSource& random, Fendrel::DecimalSeparator decimalSeparator, WindowArguments&&... arguments)
        : m_window(std::forward<WindowArguments>(arguments)...),
          m_fendrel(m_window.form().surface(), m_window.form().anzeigeLbl(), random, decimalSeparator)
    {
        m_window.form().handEventsTo(m_fendrel);
        m_fendrel.Form_Load();
    }

    Window& window() { return m_window; }
    Fendrel& fendrel() { return m_fendrel; }

private:
    Window m_window;
    Fendrel m_fendrel;
};
