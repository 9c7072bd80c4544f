// SPDX-License-Identifier: MIT
#pragma once
// How large the picture is drawn, and where its edges fall on device pixels.
//
// A scale is the client area's width in device pixels; a picture edge x lies on the
// device pixel floor(x * width / 792). Every picture pixel is then a run of whole
// device pixels, never a blend: at a whole number k of device pixels per picture
// pixel all runs are k long, at any other scale each is the scale rounded down or up,
// so that a key press moves the post by one or the other and a centred post's two
// gaps differ by at most one device pixel.

#include "view/area.h"
#include "view/windowlayout.h"


class Scale {
public:
    // k device pixels per picture pixel.
    static constexpr Scale whole(int k) { return Scale(WindowLayout::clientWidth * k); }
    explicit constexpr Scale(int clientDeviceWidth) : m_width(clientDeviceWidth) {}

    constexpr int device(int picture) const
    {
        // Exact in double precision, which every engine does fast, where 64-bit whole
        // numbers are slow without a JIT: the product of two ints is below 2^53, and the
        // quotient's rounding, a few parts in 10^16 of it, cannot reach the next whole
        // number, 1/792 away at the least.
        const double quotient = static_cast<double>(picture) * m_width / WindowLayout::clientWidth;
        const int whole = static_cast<int>(quotient);
        return whole > quotient ? whole - 1 : whole; // rounded down for negative places too
    }
    constexpr Area device(const Area& picture) const
    {
        return {device(picture.left), device(picture.top), device(picture.right), device(picture.bottom)};
    }
    constexpr int clientWidth() const { return m_width; }
    constexpr int clientHeight() const { return device(WindowLayout::clientHeight); }
    // Device pixels per picture pixel.
    constexpr double factor() const { return static_cast<double>(m_width) / WindowLayout::clientWidth; }
    constexpr bool operator==(const Scale&) const = default;

private:
    int m_width;
};

namespace WindowLayout {

// The factor by which a desktop window draws at a given display scale. Only a whole
// number maps every pixel of the picture to the same number of device pixels, so
// that a key press always moves the post by the same amount and a centred post
// shows equal gaps; halves round up, as Qt's own rounding does.
constexpr int wholeScale(double displayScale)
{
    return displayScale < 1.5 ? 1 : static_cast<int>(displayScale + 0.5);
}

// The scale to draw at on a screen: the largest, at most the display scale made whole
// and at least 1, at which the window fits in the screen's free area (without panels
// and taskbar). `frame` is what the window's frame adds to the client area's size.
constexpr int fittingScale(double displayScale, int frameWidth, int frameHeight, int availableWidth,
                           int availableHeight)
{
    int scale = wholeScale(displayScale);
    while (scale > 1
           && (clientWidth * scale + frameWidth > availableWidth || clientHeight * scale + frameHeight > availableHeight))
        --scale;
    return scale;
}

} // namespace WindowLayout
