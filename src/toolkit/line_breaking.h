#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

/// Splits a text at its line feeds and wherever a line would grow wider than `maxWidth`. Japanese
/// breaks anywhere but before closing punctuation and small kana or after an opening bracket;
/// Latin words and numbers stay whole while they fit.
std::vector<std::u32string> BreakLines(std::u32string_view text, float maxWidth,
                                       const std::function<float(char32_t)>& advance);

}  // namespace toolkit
