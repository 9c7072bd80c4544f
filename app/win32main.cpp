// SPDX-License-Identifier: MIT
// Start of the Win32 front end: the main window wired to the exercise, and the
// message loop.
#include "app/program.h"
#include "runtime/errorreport.h"
#include "runtime/randomsequence.h"
#include "view/decimalseparator.h"
#include "view/errordialog.h"
#include "view/win32/fendrelwindow.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    setErrorPresenter(showErrorDialog);
    RandomSequence random;
    Program<FendrelWindow> program(random, userDecimalSeparator, instance);
    program.window().show(showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
