/*
 * Cuts a digit string into groups of four from the right and names each group's unit.
 */
#include "table/money_text.h"

#include <array>

namespace table {

std::string MoneyText(std::string_view digits) {
  constexpr std::array kUnits{"万", "億", "兆", "京"};
  constexpr size_t kGroup = 4;
  std::string text;
  size_t unit = 0;
  // Stops at the last unit, which takes all remaining digits, however many.
  for (; digits.size() > kGroup && unit + 1 < kUnits.size(); ++unit) {
    text.insert(0, std::string(digits.substr(digits.size() - kGroup)) + kUnits[unit]);
    digits.remove_suffix(kGroup);
  }
  return std::string(digits) + kUnits[unit] + text;
}

}  // namespace table
