/*
 * Cuts a text into lines greedily: each pass takes the longest start that fits, then drops the
 * line feed or trailing spaces at the cut. The width of a character comes from the caller, so the
 * unit is the caller's too.
 */
#include "toolkit/line_breaking.h"

namespace toolkit {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー々）」』】〕〉》…‥％ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ ,.:;?!)]%";
constexpr std::u32string_view kNeverLast = U"（「『【〔〈《([";

bool MayBreakBetween(char32_t before, char32_t after) {
  const auto inWord = [](char32_t c) { return c > U' ' && c < 0x250; };
  return kNeverFirst.find(after) == kNeverFirst.npos &&
         kNeverLast.find(before) == kNeverLast.npos && !(inWord(before) && inWord(after));
}

/// How many characters of the text go on its first line; never none while there are some.
size_t FirstLineLength(std::u32string_view text, float maxWidth,
                       const std::function<float(char32_t)>& advance) {
  constexpr float kRoundingAllowance = 0.01f;
  float width = 0;
  size_t lastBreak = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'\n') return i;
    if (i > 0 && MayBreakBetween(text[i - 1], text[i])) lastBreak = i;
    width += advance(text[i]);
    const bool overflows = width > maxWidth + kRoundingAllowance && text[i] != U' ';
    // With characters 1 wide and a limit of 4, "AB CD" overflows at D and goes back to the break
    // before C. A word without a break is cut where it overflows, and a first character that is
    // too wide is still taken, so every pass advances.
    if (overflows && i > 0) return lastBreak > 0 ? lastBreak : i;
  }
  return text.size();
}

}  // namespace

std::vector<std::u32string> BreakLines(std::u32string_view text, float maxWidth,
                                       const std::function<float(char32_t)>& advance) {
  std::vector<std::u32string> lines;
  while (true) {
    const size_t length = FirstLineLength(text, maxWidth, advance);
    std::u32string& line = lines.emplace_back(text.substr(0, length));
    // A text that ends in a line feed gets here once more with nothing left, which gives it an
    // empty last line.
    if (length == text.size()) return lines;
    const bool wrapped = text[length] != U'\n';
    while (wrapped && line.ends_with(U' ')) line.pop_back();
    text.remove_prefix(wrapped ? length : length + 1);
  }
}

}  // namespace toolkit
