#pragma once

#include <string>
#include <string_view>

namespace table {

/// Writes an amount, given as decimal digits in units of ten thousand, in Japanese groups of four:
/// "12345" is "1億2345万".
std::string MoneyText(std::string_view digits);

}  // namespace table
