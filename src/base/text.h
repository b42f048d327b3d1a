#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// A malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// The length that the game's rules mean: characters, not bytes.
int CountCharacters(std::string_view text);

/// Every separator starts a new part, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Without leading and trailing ASCII white space.
std::string_view Trim(std::string_view text);
/// Lowers ASCII letters only.
std::string ToLower(std::string_view text);

/// Percent-encodes every byte but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);
/// Undoes percent-encoding and reads "+" as a blank; a malformed escape stays as it is.
std::string UrlUnescape(std::string_view text);

/// None unless the whole text is a decimal number that fits.
template <class Number = int>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace base
