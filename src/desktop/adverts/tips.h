#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// What the local adverts have to say: a word on one yaku or one month, with its cards.
struct Tip {
  std::vector<std::string> CardSprites() const;

  /// The yaku's points, or the month.
  std::string_view tag;
  std::string_view title;
  /// Month and place of each card, as in "8_1 9_1".
  std::string_view cards;
  /// One line for a banner.
  std::string_view line;
  /// Two lines for a whole screen.
  std::string_view text;
};

std::span<const Tip> Tips();

}  // namespace desktop
