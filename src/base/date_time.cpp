#include "base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace base {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kYearOne{chrono::year{1} / 1 / 1};
constexpr Ticks kLast = chrono::sys_days{chrono::year{10000} / 1 / 1} - kYearOne - Ticks{1};

bool Within(int value, int least, int most) { return value >= least && value <= most; }

}  // namespace

DateTime DateTime::Max() { return FromTicks(kLast); }

DateTime DateTime::FromTicks(Ticks sinceYearOne) {
  DateTime date;
  date.ticks = std::clamp(sinceYearOne, Ticks{0}, kLast);
  return date;
}

std::optional<DateTime> DateTime::FromFields(const Fields& f) {
  if (!Within(f.year, 1, 9999) || !Within(f.month, 1, 12) || !Within(f.day, 1, 31) ||
      !Within(f.hour, 0, 23) || !Within(f.minute, 0, 59) || !Within(f.second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::year_month_day day = chrono::year{f.year} / f.month / f.day;
  if (!day.ok()) return std::nullopt;
  return FromTicks(chrono::sys_days{day} - kYearOne + chrono::hours{f.hour} +
                   chrono::minutes{f.minute} + chrono::seconds{f.second});
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Fields fields;
  const std::pair<std::string_view, int*> kParts[] = {{"", &fields.year},    {"-/", &fields.month},
                                                      {"-/", &fields.day},   {" T", &fields.hour},
                                                      {":", &fields.minute}, {":", &fields.second}};
  for (const auto& [separators, field] : kParts) {
    if (text.empty() && field == &fields.hour) break;
    if (!separators.empty()) {
      if (text.find_first_of(separators) != 0) return std::nullopt;
      text.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *field);
    if (error != std::errc{}) return std::nullopt;
    text.remove_prefix(end - text.data());
  }
  return text.empty() ? FromFields(fields) : std::nullopt;
}

DateTime DateTime::SystemUtcNow() {
  const auto sinceEpoch = chrono::floor<Ticks>(chrono::system_clock::now().time_since_epoch());
  return FromTicks(sinceEpoch - kYearOne.time_since_epoch());
}

DateTime::Fields DateTime::Split() const {
  const auto days = chrono::floor<chrono::days>(ticks);
  const chrono::year_month_day date{kYearOne + days};
  const int seconds = static_cast<int>(chrono::floor<chrono::seconds>(ticks - days).count());
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          seconds / 3600,
          seconds / 60 % 60,
          seconds % 60};
}

std::string DateTime::ToString() const {
  const Fields f = Split();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour,
                     f.minute, f.second);
}

DateTime DateTime::operator+(Ticks span) const {
  return FromTicks(ticks + std::clamp(span, -kLast, kLast));
}

}  // namespace base
