// SPDX-License-Identifier: MIT
#pragma once
// The one way out for a run-time error: tell the user, then end the program.

#include <string>

using ErrorPresenter = void (*)(const std::string& message);

// How the program tells the user: a message window, the page. Without one the
// program ends without a word.
void setErrorPresenter(ErrorPresenter presenter);

// Shows the message through the presenter and ends the process with a non-zero status.
[[noreturn]] void reportFatalError(const std::string& message);

// An Integer result fell outside -32768..32767.
[[noreturn]] void raiseOverflow();
