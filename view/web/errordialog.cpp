// SPDX-License-Identifier: MIT
// The run-time error in the page, in place of the exercise.
#include "view/errordialog.h"

#include "view/web/page.h"

void showErrorDialog(const std::string& message)
{
    fendrel_show_error(message.c_str());
}
