/*
 * Writes scaled integers as decimal text in integer arithmetic, with a double first rounded to
 * such an integer.
 */
#include "engine/decimal_text.h"

#include <cmath>

namespace tonarik {

namespace {

long long PowerOfTen(int exponent) {
    // A long long holds powers up to 10^18, so a larger exponent overflows.
    long long power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

}  // namespace

std::string DecimalText(long long scaled, int decimals, std::string_view decimalMark) {
    const long long unit = PowerOfTen(decimals);
    // Negating as unsigned stays defined for the smallest long long, whose magnitude no long long
    // can hold.
    const unsigned long long magnitude = scaled < 0 ? 0ULL - static_cast<unsigned long long>(scaled)
                                                    : static_cast<unsigned long long>(scaled);
    std::string text = scaled < 0 ? "-" : "";
    text += std::to_string(magnitude / static_cast<unsigned long long>(unit));
    if (decimals > 0) {
        const std::string fraction =
            std::to_string(magnitude % static_cast<unsigned long long>(unit));
        text += decimalMark;
        // Puts back the zeros the remainder lost: 1005 with 3 decimals leaves 5, written as 1, the
        // mark, 00 and 5.
        text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += fraction;
    }
    return text;
}

std::string RoundedDecimalText(double value, int decimals, std::string_view decimalMark) {
    return DecimalText(std::llround(value * static_cast<double>(PowerOfTen(decimals))), decimals,
                       decimalMark);
}

}  // namespace tonarik
