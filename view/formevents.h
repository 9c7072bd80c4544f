// SPDX-License-Identifier: MIT
#pragma once
// What the main window's events mean: the exercise's handlers, which the window calls.

#include "runtime/integer.h"

class FormEvents {
public:
    virtual void Form_Click() = 0;
    virtual void AnzeigeLbl_Click() = 0;
    // KeyCode is a Windows virtual-key code; Shift holds ShiftMask bits.
    virtual void Form_KeyDown(Integer KeyCode, Integer Shift) = 0;

protected:
    ~FormEvents() = default;
};
