/*
 * Checks the statistics texts by writing figures straight into the records and reading the
 * results, once through the record screen and otherwise through the statistics functions
 * themselves. Each test sets its figures after launching and before reading, as the values are
 * worked out from the records. Together they cover rounding, limits on displayed numbers, empty
 * and huge counts, grade thresholds and ties between months.
 */
#include <climits>

#include "journeys/list_scenes.h"
#include "scenes/records/statistics.h"

namespace journeys {
namespace {

namespace statistics = scenes::statistics;
using data::ArtRank;
using enum data::KkRecordData::RecordParam;
using testing::EndsWith;

class Statistics : public ListScenes {
 protected:
  static void Set(data::KkRecordData::RecordParam param, int value) {
    Records().recordData().SetDicRecordParam(param, value);
  }
  // The array is indexed by the rank's own value, so the figures must stand in the order of the
  // enum.
  static void SetRanks(std::array<int, 5> wins) {
    for (const ArtRank rank : data::kArtRanks)
      Records().recordData().SetDicRankNum(rank, wins[rank]);
  }
  static std::string Value(statistics::RecordType row) {
    return statistics::GRID_DATA()[row].getValueFunc();
  }

  // For tests that call the statistics functions directly and need the records but no screen.
  void LaunchBare() {
    options.firstScene = "";
    Launch();
  }
};

// Percentages are cut and averages rounded, both per win where wins are the base: 80 of 120 gives
// 66％, 50 / 80 = 0.625 gives 0.63回, and 701 / 80 gives 8.76文.
TEST_F(Statistics, AllRowsAgreeWithFiguresWorkedOutByHand) {
  LaunchToTitle();
  Set(PLAY_NUM, 120);
  Set(WIN_NUM, 80);
  Set(LOSE_NUM, 40);
  Set(GET_MON, 701);
  Set(KOIKOI_NUM, 50);
  Set(VICTORY_CHAIN_MAX, 12);
  // The fifth rank is given 1000 to show that it stays out of the ratio. The first four add up to
  // 80, so 41 of them make 51％.
  SetRanks({3, 9, 41, 27, 1000});
  for (int yaku = 0; yaku < data::kWinningHandTypeCount; ++yaku) {
    // Every hand gets a different count, so a row that reads the wrong hand shows a wrong number.
    // The count 114 appears in no row: the list goes from 113 to 115.
    Records().recordData().SetDicWinningNum(static_cast<data::WinningHandType>(yaku), 101 + yaku);
  }
  // Each card has been taken as often as its number, from 1 to 48; the moon 200 times more.
  for (int card = 0; card < data::kCardCount; ++card)
    Records().generalData().AddCardCount(card / 4, card % 4, card + 1);
  // Card 28 already has 29, so this makes 229. The row shows at most 99 per entry while its help
  // gives the full number, and August becomes the favourite month.
  Records().generalData().AddCardCount(7, 0, 200);
  Enter("RecordButton", "Record");

  const std::pair<const char*, const char*> kRows[] = {
      {"総対戦数", "120回"},
      {"総勝利数", "80回"},
      {"総敗北数", "40回"},
      {"勝率", "66％"},
      {"Ｓランク数", "3回"},
      {"Ａランク数", "9回"},
      {"Ｂランク数", "41回"},
      {"Ｃランク数", "27回"},
      {"ランク比", "Ｓ 3％　Ａ 11％　Ｂ 51％　Ｃ 33％"},
      {"総こいこい数", "50回"},
      {"平均こいこい数", "0.63回"},
      {"総獲得文", "701文"},
      {"平均獲得文", "8.76文"},
      {"最大連勝数", "12回"},
      {"五光", "101回"},
      {"四光", "102回"},
      {"雨四光", "103回"},
      {"三光", "104回"},
      {"猪鹿蝶", "105回"},
      {"赤短青短", "106回"},
      {"赤短", "107回"},
      {"青短", "108回"},
      {"たね", "109回"},
      {"たん", "110回"},
      {"かす", "111回"},
      {"花見で一杯", "112回"},
      {"月見で一杯", "113回"},
      {"くっつき", "115回"},
      {"手四", "116回"},
      {"段位", "弐段"},
      {"お気に入りの月", "8月"},
      {"1月", "鶴1枚　赤短2枚　かす7枚"},
      {"2月", "鴬5枚　赤短6枚　かす15枚"},
      {"3月", "幕9枚　赤短10枚　かす23枚"},
      {"4月", "不如帰13枚　短冊14枚　かす31枚"},
      {"5月", "八橋17枚　短冊18枚　かす39枚"},
      {"6月", "蝶21枚　青短22枚　かす47枚"},
      {"7月", "猪25枚　短冊26枚　かす55枚"},
      {"8月", "月99枚　雁30枚　かす63枚"},
      {"9月", "盃33枚　青短34枚　かす71枚"},
      {"10月", "鹿37枚　青短38枚　かす79枚"},
      {"11月", "小野道風41枚 燕42枚 短冊43枚 かす44枚"},
      {"12月", "鳳凰45枚　かす99枚"}};
  const std::map<int, const char*> kDetails = {
      // 300 + 180 + 410 + 300 + 233 + 2 x (80 + 144)
      {29, "十段\n\n現在のポイント\n1871pt\n\n次の段位までに必要なポイント\n629pt"},
      {31, "です。\n\n\n※各札の取得数詳細\n鶴　1枚\n赤短　2枚\nかす　7枚"},
      {38, "\n月　229枚\n雁　30枚\nかす　63枚"},
      {41, "\n小野道風　41枚\n燕　42枚\n短冊　43枚\nかす　44枚"},
      {42, "詳細\n鳳凰　45枚\nかす　141枚"}};
  // Stops the test if a row was added or removed, since both tables are read with the same index.
  ASSERT_EQ(std::size(kRows), statistics::GRID_DATA().size());
  for (int row = 0; row < std::ssize(kRows); ++row) {
    const auto [title, help] = ReadHelp(row);
    if (row % 7 == 0) Shot(fmt::format("records_{:02}", row));
    EXPECT_EQ(game->TextOf(Row(row, "Title")), kRows[row].first);
    EXPECT_EQ(game->TextOf(Row(row, "Value")), kRows[row].second);
    EXPECT_EQ(title, kRows[row].first);
    EXPECT_THAT(help, testing::StartsWith(data::KkConstants::RECORD_HELP_MESSAGE(row)));
    if (kDetails.contains(row)) EXPECT_THAT(help, EndsWith(kDetails.at(row)));
  }
  GoBack();
}

// With no games the averages must not divide by zero, and with huge counts the sums must not
// overflow: four ranks at `INT_MAX` exceed an int fourfold and still give 25％ each.
TEST_F(Statistics, NothingPlayedAndFarTooMuch) {
  using enum statistics::RecordType;
  LaunchBare();
  EXPECT_EQ(Value(WIN_RATE) + Value(AVG_KOIKOI_NUM) + Value(AVG_GET_MON), "0％0回0文");
  // The text for no wins has an ordinary space before Ｃ, where the calculated one further down has
  // a wide space.
  EXPECT_EQ(Value(GET_RANK_RATE), "Ｓ 0％　Ａ 0％　Ｂ 0％ Ｃ 0％");
  EXPECT_EQ(Value(GRADE_VALUE) + Value(GET_MOST_MONTH), "無段なし");

  for (const auto param : {PLAY_NUM, WIN_NUM, GET_MON, KOIKOI_NUM, VICTORY_CHAIN_MAX})
    Set(param, INT_MAX);
  SetRanks({INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0});
  for (const int card : {1, 2, 3}) Records().generalData().AddCardCount(11, card, INT_MAX);
  EXPECT_EQ(Value(TOTAL_PLAY_NUM) + Value(WIN_RATE) + Value(AVG_GET_MON), "99999999回100％1.00文");
  EXPECT_EQ(Value(GET_RANK_RATE), "Ｓ 25％　Ａ 25％　Ｂ 25％　Ｃ 25％");
  EXPECT_EQ(Value(GRADE_VALUE) + Value(GET_MOST_MONTH), "十段12月");
  EXPECT_THAT(statistics::HelpDetail(GET_MONTH_NUM_DECEMBER), EndsWith("かす　99999999枚"));
  // Months count from 0 to 11 here, so 12 lies outside and yields the heading without any card
  // lines.
  EXPECT_EQ(statistics::GetHelpMonthNum(12), "※各札の取得数詳細\n");
}

// Three 文 make one point when nothing else is recorded. For the first grade 1499 / 3 is cut to
// 499, one point short, and 1500 gives exactly 500.
TEST_F(Statistics, EachGradeBeginsExactlyAtItsThreshold) {
  LaunchBare();
  const std::pair<int, const char*> kGrades[] = {
      {0, "無段"},      {500, "初段"},      {1000, "弐段"},    {2500, "参段"},
      {5000, "四段"},   {10000, "五段"},    {50000, "六段"},   {100000, "七段"},
      {750000, "八段"}, {15000000, "九段"}, {50000000, "十段"}};
  // Begins at 1 because the lowest grade has nothing beneath it to compare with.
  for (size_t grade = 1; grade < std::size(kGrades); ++grade) {
    Set(GET_MON, kGrades[grade].first * 3 - 1);
    EXPECT_EQ(Value(statistics::GRADE_VALUE), kGrades[grade - 1].second);
    EXPECT_THAT(statistics::HelpDetail(statistics::GRADE_VALUE), EndsWith("\n1pt"));
    Set(GET_MON, kGrades[grade].first * 3);
    EXPECT_EQ(Value(statistics::GRADE_VALUE), kGrades[grade].second);
  }
  // The loop ends on the highest grade, after which no points are missing and the help says 0
  // instead of a negative number.
  EXPECT_THAT(statistics::HelpDetail(statistics::GRADE_VALUE), EndsWith("\n0pt"));
}

// January gets one card and every later month two, so January never ties. Tied months are named in
// calendar order, not in the order they caught up, and a fourth one replaces the names with 多数.
TEST_F(Statistics, UpToThreeTiedMonthsAreNamed) {
  LaunchBare();
  Records().generalData().AddCardCount(0, 0, 1);
  const std::pair<int, const char*> kSteps[] = {
      {7, "8月"}, {2, "3月、8月"}, {11, "3月、8月、12月"}, {4, "多数"}};
  for (const auto& [month, favourite] : kSteps) {
    Records().generalData().AddCardCount(month, month % 4, 2);
    EXPECT_EQ(Value(statistics::GET_MOST_MONTH), favourite);
  }
}

}  // namespace
}  // namespace journeys
