#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The rows of the records scene, worked out from the saved counters.
namespace scenes::statistics {

// clang-format off
/// Also the row's place in the list and the key of its help.
enum RecordType : int {
  TOTAL_PLAY_NUM, TOTAL_WIN_NUM, TOTAL_LOSE_NUM, WIN_RATE,
  GET_S_RANK_NUM, GET_A_RANK_NUM, GET_B_RANK_NUM, GET_C_RANK_NUM, GET_RANK_RATE,
  TOTAL_KOIKOI_NUM, AVG_KOIKOI_NUM, TOTAL_GET_MON, AVG_GET_MON, MAX_CHAIN_VICTORY,
  GOKOU_NUM, SHIKOU_NUM, AMESHIKOU_NUM, SANKOU_NUM, INOSHIKACHOU_NUM, AKATANAOTAN_NUM, AKATAN_NUM,
  AOTAN_NUM, TANE_NUM, TAN_NUM, KASU_NUM, HANA_MI_NUM, TUKI_MI_NUM, KUTTUKI_NUM, TE_SHI_NUM,
  GRADE_VALUE, GET_MOST_MONTH,
  GET_MONTH_NUM_JANUARY, GET_MONTH_NUM_FEBRUARY, GET_MONTH_NUM_MARCH, GET_MONTH_NUM_APRIL,
  GET_MONTH_NUM_MAY, GET_MONTH_NUM_JUNE, GET_MONTH_NUM_JULY, GET_MONTH_NUM_AUGUST,
  GET_MONTH_NUM_SEPTEMBER, GET_MONTH_NUM_OCTOBER, GET_MONTH_NUM_NOVEMBER, GET_MONTH_NUM_DECEMBER,
};

enum RecordGrade : int {
  ZERO_DAN, ONE_DAN, TWO_DAN, THREE_DAN, FOUR_DAN, FIVE_DAN, SIX_DAN, SEVEN_DAN, EIGHT_DAN,
  NINE_DAN, TEN_DAN,
};
// clang-format on

using GetValueFunc = std::string (*)();

struct RecordnGridData {
  RecordType recordType;
  std::string_view titleText;
  GetValueFunc getValueFunc;
  int titleFontSize = 32, valueFontSize = 32;
};

std::span<const RecordnGridData> GRID_DATA();

int64_t GetValueGradePoint();
/// A heading, and how often each card of the month (0 to 11) has been taken.
std::string GetHelpMonthNum(int month);
/// What a row's help goes on to say after its fixed text: the grade's points, a month's cards.
std::string HelpDetail(RecordType type);

}  // namespace scenes::statistics
