/*
 * Turns the saved counters into the texts of the records list and its help. A constant table pairs
 * each row's title with a function that reads the current counters and formats them, so nothing is
 * cached here. Grade points are worked out from several counters and then looked up in ascending
 * thresholds, for the grade's name and for the points still missing. The card lists of the rows
 * and of the help share one routine and differ in cap and spacing.
 */
#include "scenes/records/statistics.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "data/general_data.h"
#include "data/record_data.h"

namespace scenes::statistics {
namespace {

using data::ArtRank;
using data::KkRecordData;
using enum KkRecordData::RecordParam;
using enum data::WinningHandType;

// Display limits: the first for ordinary counts and the cards in the help, the second for the
// cards in a row, where space is short.
constexpr int64_t kLargestCount = 99'999'999, kLargestCardCount = 99;
/// From this many, the favourite months are no longer listed.
constexpr size_t kManyMonths = 4;

// By grade.
constexpr int64_t GRADE_POINTS[] = {0,      500,     1'000,   2'500,      5'000,     10'000,
                                    50'000, 100'000, 750'000, 15'000'000, 50'000'000};
// Indexed by RecordGrade, so it must stay in step with GRADE_POINTS.
constexpr std::string_view GRADE_NAMES[] = {"無段", "初段", "弐段", "参段", "四段", "五段",
                                            "六段", "七段", "八段", "九段", "十段"};

/// A month's leading cards; the rest of its four are counted together as chaff.
constexpr std::string_view kCardNames[data::kMonthCount][data::kCardsPerMonth] = {
    {"鶴", "赤短"},
    {"鴬", "赤短"},
    {"幕", "赤短"},
    {"不如帰", "短冊"},
    {"八橋", "短冊"},
    {"蝶", "青短"},
    {"猪", "短冊"},
    {"月", "雁"},
    {"盃", "青短"},
    {"鹿", "青短"},
    {"小野道風", "燕", "短冊"},
    {"鳳凰"}};

const KkRecordData& Record() { return data::KkDataManager::instance().recordData(); }

int64_t GetValueRecordParam(KkRecordData::RecordParam param) {
  return Record().GetDicRecordParamValue(param);
}
int64_t GetValueRankNum(ArtRank rank) { return Record().GetDicRankNum(rank); }
int64_t GetValueWinningNum(data::WinningHandType type) { return Record().GetDicWinningNum(type); }
auto GetValueGetMonthIndexNums() {
  return data::KkDataManager::instance().generalData().cardCounts().getNums;
}

// Caps from above only: 100,000,000 shows as 99999999回, and a negative count would pass unchanged.
std::string Count(int64_t value, std::string_view unit = "回") {
  return fmt::format("{}{}", std::min(value, kLargestCount), unit);
}

// The key is a template argument because the table holds plain function pointers, which cannot
// capture one. RankCount, YakuCount and MonthCounts do the same.
template <KkRecordData::RecordParam param>
std::string ParamCount() {
  return Count(GetValueRecordParam(param));
}
template <ArtRank rank>
std::string RankCount() {
  return Count(GetValueRankNum(rank));
}
template <data::WinningHandType type>
std::string YakuCount() {
  return Count(GetValueWinningNum(type));
}

// Drops the fraction: 2 of 3 gives 66. An empty whole gives 0 instead of a division by zero.
int64_t Percent(int64_t part, int64_t whole) { return whole == 0 ? 0 : part * 100 / whole; }

std::string GetValueWinRate() {
  return fmt::format("{}％", Percent(GetValueRecordParam(WIN_NUM), GetValueRecordParam(PLAY_NUM)));
}

std::string GetValueRankRate() {
  const int64_t s = GetValueRankNum(ArtRank::RANK_S), a = GetValueRankNum(ArtRank::RANK_A),
                b = GetValueRankNum(ArtRank::RANK_B), c = GetValueRankNum(ArtRank::RANK_C);
  const int64_t total = s + a + b + c;
  if (total == 0) return "Ｓ 0％　Ａ 0％　Ｂ 0％ Ｃ 0％";
  // Each share is cut off separately, so the sum can fall short of 100: counts of 1, 1, 1 and 0
  // show 33, 33, 33 and 0.
  return fmt::format("Ｓ {}％　Ａ {}％　Ｂ {}％　Ｃ {}％", Percent(s, total), Percent(a, total),
                     Percent(b, total), Percent(c, total));
}

/// Both averaged counters are booked for won rounds only.
std::string PerWin(KkRecordData::RecordParam param, std::string_view unit) {
  const int64_t wins = GetValueRecordParam(WIN_NUM);
  // Without a win there is no average, and a plain 0 with its unit is shown, without decimals.
  if (wins == 0) return Count(0, unit);
  // Rounded here, because the formatter takes a half to the even digit.
  return fmt::format("{:.2f}{}", std::round(100.0 * GetValueRecordParam(param) / wins) / 100, unit);
}

// Counts the thresholds at or below the points, which requires them to ascend. For 600 these are 0
// and 500, so reached is 2 and the grade ONE_DAN; exactly 500 gives the same. Negative points
// reach none and are held at ZERO_DAN.
RecordGrade GradeOf(int64_t points) {
  const auto reached = std::ranges::upper_bound(GRADE_POINTS, points) - std::begin(GRADE_POINTS);
  return reached == 0 ? ZERO_DAN : static_cast<RecordGrade>(reached - 1);
}

std::string GetValueGrade() { return std::string(GRADE_NAMES[GradeOf(GetValueGradePoint())]); }

std::string GetValueGetMostMonth() {
  std::vector<int64_t> totals;
  for (const auto& cards : GetValueGetMonthIndexNums()) {
    totals.push_back(std::accumulate(cards.begin(), cards.end(), int64_t{0}));
  }
  const int64_t best = std::ranges::max(totals);
  // With no cards taken every month would tie at zero, so this case leaves first.
  if (best <= 0) return "なし";
  std::vector<int> months;
  for (int month = 0; month < data::kMonthCount; ++month) {
    if (totals[month] == best) months.push_back(month + 1);
  }
  // Ties are listed together: March and May give 3月、5月. The separator carries the 月 of all but the
  // last month, which the format adds.
  return months.size() >= kManyMonths ? "多数" : fmt::format("{}月", fmt::join(months, "月、"));
}

/// Each of a month's named cards and then its chaff, as name, `gap` and count.
std::string ListCards(int month, int64_t cap, std::string_view gap, std::string_view separator) {
  // January with counts 3, 1, 5 and 2 names its first two cards and adds the others up: 鶴3枚, 赤短1枚,
  // かす7枚.
  const auto counts = GetValueGetMonthIndexNums()[month];
  std::string text;
  int64_t chaff = 0;
  for (int card = 0; card < data::kCardsPerMonth; ++card) {
    const std::string_view name = kCardNames[month][card];
    // Positions left out of kCardNames are empty views, which marks them as chaff.
    if (name.empty()) {
      chaff += counts[card];
    } else {
      text += fmt::format("{}{}{}枚{}", name, gap, std::min<int64_t>(counts[card], cap), separator);
    }
  }
  // The cap applies to the sum, so 60 and 60 show as 99 under the row's cap.
  return text + fmt::format("かす{}{}枚", gap, std::min(chaff, cap));
}

template <data::Month month>
std::string MonthCounts() {
  // November's four kinds need the narrower space.
  return ListCards(month, kLargestCardCount, "", month == data::_11 ? " " : "　");
}

// The order must match RecordType, because the controller uses the type as an index here. Rows
// that give no sizes take the defaults of RecordnGridData; the two with the longest values set
// smaller ones. The lambdas capture nothing, as they must to become function pointers.
constexpr RecordnGridData kRows[] = {
    {TOTAL_PLAY_NUM, "総対戦数", ParamCount<PLAY_NUM>},
    {TOTAL_WIN_NUM, "総勝利数", ParamCount<WIN_NUM>},
    {TOTAL_LOSE_NUM, "総敗北数", ParamCount<LOSE_NUM>},
    {WIN_RATE, "勝率", GetValueWinRate},
    {GET_S_RANK_NUM, "Ｓランク数", RankCount<ArtRank::RANK_S>},
    {GET_A_RANK_NUM, "Ａランク数", RankCount<ArtRank::RANK_A>},
    {GET_B_RANK_NUM, "Ｂランク数", RankCount<ArtRank::RANK_B>},
    {GET_C_RANK_NUM, "Ｃランク数", RankCount<ArtRank::RANK_C>},
    {GET_RANK_RATE, "ランク比", GetValueRankRate, 30, 26},
    {TOTAL_KOIKOI_NUM, "総こいこい数", ParamCount<KOIKOI_NUM>},
    {AVG_KOIKOI_NUM, "平均こいこい数", [] { return PerWin(KOIKOI_NUM, "回"); }},
    {TOTAL_GET_MON, "総獲得文", [] { return Count(GetValueRecordParam(GET_MON), "文"); }},
    {AVG_GET_MON, "平均獲得文", [] { return PerWin(GET_MON, "文"); }},
    {MAX_CHAIN_VICTORY, "最大連勝数", ParamCount<VICTORY_CHAIN_MAX>},
    {GOKOU_NUM, "五光", YakuCount<GO_KOU>},
    {SHIKOU_NUM, "四光", YakuCount<SHI_KOU>},
    {AMESHIKOU_NUM, "雨四光", YakuCount<AME_SHI_KOU>},
    {SANKOU_NUM, "三光", YakuCount<SAN_KOU>},
    {INOSHIKACHOU_NUM, "猪鹿蝶", YakuCount<INO_SHIKA_CHOU>},
    {AKATANAOTAN_NUM, "赤短青短", YakuCount<AKA_AO_TAN>},
    {AKATAN_NUM, "赤短", YakuCount<AKA_TAN>},
    {AOTAN_NUM, "青短", YakuCount<AO_TAN>},
    {TANE_NUM, "たね", YakuCount<TANE>},
    {TAN_NUM, "たん", YakuCount<TAN>},
    {KASU_NUM, "かす", YakuCount<KASU>},
    {HANA_MI_NUM, "花見で一杯", YakuCount<HANA_MI>},
    {TUKI_MI_NUM, "月見で一杯", YakuCount<TUKI_MI>},
    {KUTTUKI_NUM, "くっつき", YakuCount<KUTTUKI>},
    {TE_SHI_NUM, "手四", YakuCount<TE_SHI>},
    {GRADE_VALUE, "段位", GetValueGrade},
    {GET_MOST_MONTH, "お気に入りの月", GetValueGetMostMonth},
    {GET_MONTH_NUM_JANUARY, "1月", MonthCounts<data::_1>},
    {GET_MONTH_NUM_FEBRUARY, "2月", MonthCounts<data::_2>},
    {GET_MONTH_NUM_MARCH, "3月", MonthCounts<data::_3>},
    {GET_MONTH_NUM_APRIL, "4月", MonthCounts<data::_4>},
    {GET_MONTH_NUM_MAY, "5月", MonthCounts<data::_5>},
    {GET_MONTH_NUM_JUNE, "6月", MonthCounts<data::_6>},
    {GET_MONTH_NUM_JULY, "7月", MonthCounts<data::_7>},
    {GET_MONTH_NUM_AUGUST, "8月", MonthCounts<data::_8>},
    {GET_MONTH_NUM_SEPTEMBER, "9月", MonthCounts<data::_9>},
    {GET_MONTH_NUM_OCTOBER, "10月", MonthCounts<data::_10>},
    {GET_MONTH_NUM_NOVEMBER, "11月", MonthCounts<data::_11>, 32, 30},
    {GET_MONTH_NUM_DECEMBER, "12月", MonthCounts<data::_12>},
};

}  // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep
// references to its rows.
std::span<const RecordnGridData> GRID_DATA() { return kRows; }

int64_t GetValueGradePoint() {
  // Bounded, so that even the square of a damaged counter fits.
  const int64_t streak =
      std::clamp(GetValueRecordParam(VICTORY_CHAIN_MAX), -kLargestCount, kLargestCount);
  // C ranks add nothing, and the longest streak counts by its square. For 2 S, 1 A, 5 koi-koi, 100
  // mon, 10 wins and a streak of 3 this is 200 + 20 + 30 + 33 + 2 * (10 + 9) = 321; the division
  // by 3 drops its remainder.
  return 100 * GetValueRankNum(ArtRank::RANK_S) + 20 * GetValueRankNum(ArtRank::RANK_A) +
         10 * GetValueRankNum(ArtRank::RANK_B) + 6 * GetValueRecordParam(KOIKOI_NUM) +
         GetValueRecordParam(GET_MON) / 3 + 2 * (GetValueRecordParam(WIN_NUM) + streak * streak);
}

std::string GetHelpMonthNum(int month) {
  // Checked before the month is used as an index; outside the range the heading stands alone.
  const bool known = month >= 0 && month < data::kMonthCount;
  return "※各札の取得数詳細\n" + (known ? ListCards(month, kLargestCount, "　", "\n") : "");
}

std::string HelpDetail(RecordType type) {
  // The months are the last entries of RecordType, in calendar order, so one comparison finds them
  // and the subtraction gives 0 for January to 11 for December. A type added after them would be
  // taken for a month.
  if (type >= GET_MONTH_NUM_JANUARY)
    return "\n\n\n" + GetHelpMonthNum(type - GET_MONTH_NUM_JANUARY);
  if (type != GRADE_VALUE) return {};
  const int64_t points = GetValueGradePoint();
  const RecordGrade grade = GradeOf(points);
  // With 600 points the next threshold is 1,000, so 400 are missing. The top grade has no next
  // entry, and testing for it first keeps the index inside the table.
  return fmt::format("\n\n現在のポイント\n{}pt\n\n次の段位までに必要なポイント\n{}pt", points,
                     grade == TEN_DAN ? 0 : GRADE_POINTS[grade + 1] - points);
}

}  // namespace scenes::statistics
