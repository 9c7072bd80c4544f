// SPDX-License-Identifier: MIT
// Checked 16-bit Integer: conversion from floating point and the overflow path.
#include "runtime/integer.h"

#include "runtime/errorreport.h"

#include <cmath>

Integer Integer::fromDouble(double value)
{
    // In the default rounding mode, which the program never changes, the nearest
    // whole number with ties to the even one.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= min && rounded <= max)) // NaN too
        overflow();
    return Integer(static_cast<int>(rounded));
}

void Integer::overflow()
{
    raiseOverflow();
}
