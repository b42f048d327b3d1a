/*
 * Pins down the edge cases of the base helpers for dates, text, Base64 and settings: what they
 * accept, what they refuse and what they return at the limits of their range. The tests share no
 * state.
 */
#include <gmock/gmock.h>

#include "base/date_time.h"
#include "base/digest.h"
#include "base/settings.h"
#include "base/text.h"

namespace base {
namespace {

TEST(DateTime, ReadsWhatItWritesAcrossItsWholeRange) {
  for (const char* text : {"0001-01-01 00:00:00", "2024-02-29 23:59:59", "9999-12-31 23:59:59"}) {
    EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
  }
  // A tick is 100 nanoseconds: 719,162 days of 86,400 seconds, times 10,000,000. Slashes and a
  // missing time are accepted too.
  EXPECT_EQ(DateTime::Parse("1970/1/1")->SinceYearOne().count(), 621'355'968'000'000'000);
  // Sums past either end stop at that end instead of overflowing.
  EXPECT_EQ(DateTime::Max() + Ticks::max(), DateTime::Max());
  EXPECT_EQ(DateTime{} - std::chrono::hours{1}, DateTime{});
}

TEST(DateTime, RefusesWhatIsNoDate) {
  for (const char* text : {"", "0", "2023-02-29", "2024-13-01", "2024-01-01 24:00:00",
                           "2024-01-01 10:00", "2024-01-01 10:00:00x", "99999999999-01-01"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(Text, CountsCharactersAndSurvivesBrokenUtf8) {
  EXPECT_EQ(CountCharacters("aé花🎴"), 4);
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé花🎴")), "aé花🎴");
  // An overlong pair and a cut-off sequence each become one replacement character, and the z
  // between them is kept.
  EXPECT_EQ(DecodeUtf8("\xC0\x80z\xE8\x8A"), U"\uFFFDz\uFFFD");
}

TEST(Text, EscapesForAddresses) {
  EXPECT_EQ(UrlEscape("a b&花\n"), "a%20b%26%E8%8A%B1%0A");
  // A plus becomes a space here although UrlEscape() writes %20, and broken escapes such as %zz
  // stay as they are.
  EXPECT_EQ(UrlUnescape("a+b%26%E8%8a%B1%zz%4"), "a b&花%zz%4");
}

TEST(Digest, DecodesOnlyProperBase64) {
  EXPECT_EQ(DecodeBase64(EncodeBase64(std::string("\0\xFF", 2))), std::string("\0\xFF", 2));
  for (const char* text : {"A", "AA=A", "====", "A===", "AA A", "AAA\n"}) {
    EXPECT_FALSE(DecodeBase64(text)) << text;
  }
}

TEST(Settings, NamesTheSettingAtFault) {
  const std::pair<const char*, const char*> kCases[] = {
      {"colour = 1", "c.toml: colour is not a setting"},
      {"server_url = 8080", "c.toml: server_url must be a text"},
      {"server_url = 'ftp://x'", "c.toml: server_url must be an http(s) address"},
      {"environment = 'moon'", "c.toml: environment must be"},
      {"\nserver_url = ", "c.toml:2: "},
  };
  for (const auto& [text, message] : kCases) {
    EXPECT_THAT([&] { ParseSettings(text, "c.toml"); },
                testing::ThrowsMessage<SettingsError>(testing::StartsWith(message)));
  }
}

TEST(Settings, OneAddressMovesEveryServiceThatIsNotSetApart) {
  const Settings settings = ParseSettings("server_url = 'http://127.0.0.1:8080/'", "c.toml");
  // The slash that ends server_url and the one that starts the path become one.
  EXPECT_EQ(settings.ServiceUrl("", "/a.php"), "http://127.0.0.1:8080/a.php");
  EXPECT_EQ(settings.ServiceUrl("https://example.org/b", "/a.php"), "https://example.org/b");
}

}  // namespace
}  // namespace base
