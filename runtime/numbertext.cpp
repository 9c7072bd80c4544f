// SPDX-License-Identifier: MIT
// Number-to-text conversions of the report.
#include "runtime/numbertext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace {

constexpr int significantDigits = 15;

// A whole number of up to 38 x 32 bits: any double times the power of ten that
// brings it to 15 digits, doubled, fits. With it a double's digits are found exactly,
// rounded as printf rounds them, without printf's code and tables.
class WholeNumber {
public:
    explicit WholeNumber(std::uint64_t value) : m_limbs{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)} {}

    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : m_limbs) {
            carry += std::uint64_t{limb} * factor;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
    }
    // Divides by a small divisor; true where something was left over.
    bool divide(std::uint32_t divisor)
    {
        std::uint64_t rest = 0;
        for (auto limb = m_limbs.rbegin(); limb != m_limbs.rend(); ++limb) {
            rest = rest << 32 | *limb;
            *limb = static_cast<std::uint32_t>(rest / divisor);
            rest %= divisor;
        }
        return rest != 0;
    }
    bool bit(int index) const { return (m_limbs[static_cast<std::size_t>(index / 32)] >> index % 32 & 1) != 0; }
    bool anyBelow(int index) const
    {
        for (int i = 0; i < index; ++i)
            if (bit(i))
                return true;
        return false;
    }
    // The number shifted right by so many bits, where that fits 64 bits.
    std::uint64_t from(int index) const
    {
        std::uint64_t value = 0;
        for (int i = 63; i >= 0; --i)
            value = value << 1 | (bit(index + i) ? 1 : 0);
        return value;
    }

private:
    std::array<std::uint32_t, 38> m_limbs{};
};

constexpr std::uint64_t tenToThe(int exponent)
{
    std::uint64_t value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

// |value| x 10^scale rounded to a whole number, the nearest, a tie going to the even one.
std::uint64_t scaledAndRounded(double value, int scale)
{
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    // value = mantissa x 2^power, exactly; twice that, so that at least one bit
    // below the result tells how it rounds.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int power = exponent - 53 + 1;
    WholeNumber number(mantissa);
    for (int i = 0; i < power; ++i)
        number.multiply(2);
    for (int i = 0; i < scale; ++i)
        number.multiply(10);
    bool inexact = false;
    for (int i = 0; i > scale; --i)
        inexact = number.divide(10) || inexact;
    const int below = std::max(-power, 0) + 1; // bits below the whole part
    std::uint64_t rounded = number.from(below);
    const bool half = number.bit(below - 1);
    if (half && (inexact || number.anyBelow(below - 1) || rounded % 2 != 0))
        ++rounded;
    return rounded;
}

} // namespace

std::string integerText(Integer value)
{
    // Written from the last digit on.
    char text[8];
    char* first = std::end(text);
    const int number = value.value();
    for (int rest = number; first == std::end(text) || rest != 0; rest /= 10)
        *--first = static_cast<char>('0' + std::abs(rest % 10));
    if (number < 0)
        *--first = '-';
    return std::string(first, std::end(text));
}

std::string doubleText(double value, const std::string& decimalSeparator)
{
    if (value == 0.0)
        return "0";

    // The value rounded to 15 significant digits, d.dddddddddddddd x 10^exponent: the
    // exponent guessed from the binary one (log10 2 = 0.30103, a little more, yet for no
    // binary exponent of a double enough to guess one too many), and raised where the
    // digits say so.
    constexpr std::uint64_t lowest = tenToThe(significantDigits - 1);
    int binaryExponent = 0;
    std::frexp(value, &binaryExponent);
    int exponent = static_cast<int>(std::floor((binaryExponent - 1) * 0.30103));
    std::uint64_t rounded = scaledAndRounded(value, significantDigits - 1 - exponent);
    while (rounded >= 10 * lowest)
        rounded = scaledAndRounded(value, significantDigits - 1 - ++exponent);
    char digits[significantDigits];
    for (int i = significantDigits - 1; i >= 0; --i, rounded /= 10)
        digits[i] = static_cast<char>('0' + rounded % 10);
    int count = significantDigits;
    while (count > 1 && digits[count - 1] == '0')
        --count;

    // Written out, without an exponent: the whole part, at least a 0, and the
    // fraction where there is one.
    std::string text = value < 0 ? "-" : "";
    for (int i = 0; i <= exponent || i == 0; ++i)
        text += i <= exponent && i < count ? digits[i] : '0';
    if (count > exponent + 1) {
        text += decimalSeparator;
        for (int i = exponent + 1; i < count; ++i)
            text += i < 0 ? '0' : digits[i];
    }
    return text;
}
