// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number text rule spelled out the slow way, to check formatFixed against: the whole
// exact decimal expansion of the value, cut after decimals + 1 digits, the last one deciding
// (5 or more rounds away from zero); no minus sign when every digit is 0.

#include <charconv>
#include <cmath>
#include <string>

namespace lumora::reference {

inline std::string roundedByHand(double value, int decimals) {
    // 309 whole digits at most, and every double's expansion ends within 1074 decimals.
    char exact[1500];
    const char* end =
        std::to_chars(exact, exact + sizeof exact, std::fabs(value), std::chars_format::fixed, 1100)
            .ptr;
    const std::string text(static_cast<const char*>(exact), end);
    const size_t point = text.find('.');
    std::string digits = text.substr(0, point + 1 + static_cast<size_t>(decimals));
    if (text[point + 1 + static_cast<size_t>(decimals)] >= '5') {
        size_t k = digits.size();
        bool carry = true;
        while (carry && k > 0) {
            if (digits[--k] == '.')
                continue;
            carry = digits[k] == '9';
            digits[k] = carry ? '0' : static_cast<char>(digits[k] + 1);
        }
        if (carry)
            digits.insert(digits.begin(), '1');
    }
    if (decimals == 0)
        digits.pop_back();
    if (value < 0 && digits.find_first_of("123456789") != std::string::npos)
        digits.insert(digits.begin(), '-');
    return digits;
}

} // namespace lumora::reference
