/*
 * Converts between UTF-8 and code points, and offers small helpers for splitting, replacing,
 * trimming and URL escaping. Decoding takes one character at a time off the front of a view, and
 * counting characters builds on it; the other helpers work on bytes.
 */
#include "base/text.h"

#include <fmt/core.h>

#include <bit>
#include <cstdint>

namespace base {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The least code point that needs 1, 2, 3 or 4 bytes.
constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};

// Needs a text that is not empty and takes at least one byte, so the loop in `DecodeUtf8` ends.
// The leading one bits of the first byte give the length: E2 82 AC has three, leaves 2 as payload,
// and grows to 0x82 and then 0x20AC.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence is not taken, so it is read next as the start of a
    // character of its own.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // Refuses overlong forms too: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
  return code < kLeast[length - 1] || code > 0x10FFFF || surrogate ? kReplacement : code;
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr uint8_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  for (const char32_t code : text) {
    // Counts the bytes after the lead. For 0x20AC it drops to 2, giving the lead E0 | 2 = E2 and
    // then 82 and AC.
    int tail = 3;
    while (code < kLeast[tail]) --tail;
    bytes += static_cast<char>(kLeads[tail] | code >> 6 * tail);
    while (tail-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * tail & 0x3F));
  }
  return bytes;
}

int CountCharacters(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starts with one open part, so "a,,b" gives "a", "" and "b", and an empty text gives one empty
  // part.
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Each round cuts off what it has handled, so inserted text is never searched again, even if
  // `to` contains `from`. An empty `from` would match forever and is therefore skipped.
  for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  // Without this, `substr` would throw for a text of blanks only.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::string UrlEscape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      escaped += c;
    } else {
      // The cast keeps bytes from 0x80 up from being formatted as negative numbers.
      escaped += fmt::format("%{:02X}", static_cast<uint8_t>(c));
    }
  }
  return escaped;
}

std::string UrlUnescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    uint8_t byte = 0;
    const char* digits = text.data() + i + 1;
    // Both digits must be there and be read: "%4G" stops after one, so its "%" is copied as it is.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      plain += static_cast<char>(byte);
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

}  // namespace base
