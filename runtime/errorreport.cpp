// SPDX-License-Identifier: MIT
// Run-time error report: present the message, then end the process.
#include "runtime/errorreport.h"

#include <cstdlib>

namespace {
ErrorPresenter g_presenter = nullptr;
}

void setErrorPresenter(ErrorPresenter presenter)
{
    g_presenter = presenter;
}

void reportFatalError(const std::string& message)
{
    if (g_presenter)
        g_presenter(message);
    // No destructors: the error may be raised deep inside an event handler, where
    // unwinding the toolkit's objects from under it is not safe.
    std::_Exit(EXIT_FAILURE);
}

void raiseOverflow()
{
    reportFatalError("Laufzeitfehler 6: Überlauf.\n"
                     "Eine Rechnung hat den Zahlenbereich -32768 bis 32767 verlassen. "
                     "Das Programm wird beendet.");
}
