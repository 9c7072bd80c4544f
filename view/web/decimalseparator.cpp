// SPDX-License-Identifier: MIT
// The decimal separator of the browser's language (navigator.language).
#include "view/decimalseparator.h"

#include "view/web/page.h"

std::string userDecimalSeparator()
{
    char separator[8]; // a character or two
    const int length = fendrel_decimal_separator(separator, sizeof separator);
    return std::string(separator, static_cast<std::size_t>(length));
}
