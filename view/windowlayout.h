// SPDX-License-Identifier: MIT
#pragma once
// The main window as every front end builds it, in the picture's own pixels (pixels
// at 96 dpi); a front end maps them to device pixels by its scale (view/scale.h).

#include "view/area.h"

namespace WindowLayout {

constexpr const char* title = "Fendrel";
constexpr int clientWidth = 792;
constexpr int clientHeight = 573;

// The label AnzeigeLbl, and its text before the exercise loads.
constexpr Area label{8, 8, 8 + 769, 8 + 553};
constexpr const char* labelCaption = "Label1";
// Tahoma 14.25 pt at 96 dpi; a sans-serif of the same size where Tahoma is missing.
constexpr const char* fontFamily = "Tahoma";
constexpr int fontPixelSize = 19;

} // namespace WindowLayout
