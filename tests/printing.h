// SPDX-License-Identifier: MIT
#pragma once
// Readable failure messages for the types tests compare.

#include "runtime/integer.h"
#include "view/drawinglayers.h"

#include <doctest/doctest.h>

#include <string>
#include <vector>

namespace doctest {

// When a check fails, doctest prints the value through this specialisation: the Integer's value()
// as a decimal number.
template <>
struct StringMaker<Integer> {
    static String convert(Integer value) { return std::to_string(value.value()).c_str(); }
};

template <>
struct StringMaker<Box> {
    static String convert(const Box& box)
    {
        const Area& a = box.area;
        // Gives "box left,top to right,bottom colour c", e.g. "box 50,200 to 300,400 colour 0".
        return ("box " + std::to_string(a.left) + "," + std::to_string(a.top) + " to " + std::to_string(a.right) + ","
                + std::to_string(a.bottom) + " colour " + std::to_string(box.colour)).c_str();
    }
};

template <typename T>
struct StringMaker<std::vector<T>> {
    static String convert(const std::vector<T>& items)
    {
        String all = "{";
        // Each item is printed through its own StringMaker via toString. Items after the first are
        // preceded by " | ", so two items read "{a | b}" and an empty vector "{}".
        for (std::size_t i = 0; i < items.size(); ++i)
            all += (i ? " | " : "") + toString(items[i]);
        return all + "}";
    }
};

} // namespace doctest
