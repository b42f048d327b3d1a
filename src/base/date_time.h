#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// A length of time in units of 100 ns. Any coarser `std::chrono` duration converts to it.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// A calendar date and time of day, without a zone, between the years 1 and 9999.
class DateTime {
 public:
  struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  };

  /// The earliest date, which records use for "not set".
  constexpr DateTime() = default;
  static DateTime Max();
  /// Saturates at both ends of the range, as does all arithmetic.
  static DateTime FromTicks(Ticks sinceYearOne);
  /// None when the fields name no real moment.
  static std::optional<DateTime> FromFields(const Fields& fields);
  /// Reads "yyyy-MM-dd HH:mm:ss". Slashes may stand for the dashes; the time may be left out.
  static std::optional<DateTime> Parse(std::string_view text);
  /// The machine's clock. The game asks its `Runtime` instead, whose clock can be virtual.
  static DateTime SystemUtcNow();

  Ticks SinceYearOne() const { return ticks; }
  Fields Split() const;
  /// "yyyy-MM-dd HH:mm:ss", in every locale.
  std::string ToString() const;

  DateTime operator+(Ticks span) const;
  DateTime operator-(Ticks span) const { return *this + -span; }
  Ticks operator-(DateTime other) const { return ticks - other.ticks; }
  auto operator<=>(const DateTime&) const = default;

 private:
  Ticks ticks{0};
};

/// The game and its servers keep their dates in UTC+9.
inline constexpr std::chrono::hours kJapanOffset{9};

}  // namespace base
