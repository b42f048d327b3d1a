/*
 * Puts an opponent on the name plate, either restored from a snapshot or drawn at random for the
 * current streak, and answers for it when a card has to be chosen. `gender` picks both the plate
 * sprite and the name list, so the two tables must keep the same order. For a choice, the card
 * objects are turned into plain cards, `game::Opponent` decides, and the answer is mapped back to
 * an object in the list that was offered.
 */
#include "scenes/match/player_info.h"

#include <algorithm>
#include <span>

#include "data/record_data.h"
#include "engine/runtime.h"
#include "game/opponent.h"

namespace scenes {
namespace {

using game::CardData;
using game::CardList;

constexpr std::string_view PLATE_SP_NAME[] = {"cpu_man", "cpu_female"};
// A snapshot stores the position of the name, so the order is part of the saved format.
// clang-format off
constexpr std::string_view PLAYER_MAN_NAME_DATA[] = {
    "アキラ", "ヒデ", "ツヨシ", "サトシ", "ユウスケ", "マサハル", "タカヒロ", "ヒカル", "ショウ",
    "モトオ", "マサヒロ", "アツシ", "ヒロアキ", "カズナリ", "ジュン", "ヒロ", "ケイスケ"};
constexpr std::string_view PLAYER_WOMAN_NAME_DATA[] = {
    "ユキ", "カナコ", "マリ", "アヤカ", "リノ", "レイナ", "マリコ", "マユ", "ナツミ", "クミ",
    "ユウコ", "マキ", "アツコ", "ナミエ", "アユミ"};
// clang-format on
constexpr std::span<const std::string_view> kNames[] = {PLAYER_MAN_NAME_DATA,
                                                        PLAYER_WOMAN_NAME_DATA};
// Ties the list lengths to the counts in the data code: adding a name without changing the count
// there fails to compile. A changed order is not caught.
static_assert(kNames[0].size() == data::kOpponentNameCounts[0] &&
              kNames[1].size() == data::kOpponentNameCounts[1]);

constexpr float kChangeTime = 0.5f;

}  // namespace

// The gender and the name index are used directly as subscripts, so the snapshot must hold values
// within the tables.
void PlayerInfo::LoadSaveData(const data::MatchSnapshot& gameData) {
  gender = gameData.playerInfoGender;
  playerName = kNames[gender][gameData.playerInfoNameIndex];
  level = gameData.playerInfoLevel;
  drawLevel = gameData.playerInfoDrawLevel;
  Show();
}

// Inverse of the lookup in `LoadSaveData`: with gender 0, "ヒデ" gives 1. A name that is not in the
// list for the current gender gives the default index.
int PlayerInfo::GetNameIndex() const {
  const auto names = kNames[gender];
  const auto found = std::ranges::find(names, playerName);
  return found == names.end() ? data::MatchSnapshot::DEFAULT_NAME_INDEX : found - names.begin();
}

engine::Routine PlayerInfo::SetPlayerInfo(std::function<void()> onFinish) {
  // The plate has to be out of view before the fields change, so the routine waits for the slide
  // to end before drawing anything.
  outside->SetOutside(true);
  co_await engine::Seconds{outside->delay};

  base::Random random(engine::NewSeed());
  const int streak = data::KkDataManager::instance().gameData().victoryChainNum;
  gender = random.Next(std::size(kNames));
  playerName = kNames[gender][random.Next(kNames[gender].size())];
  // The label counts from one: a streak of 4 shows "Lv.5". The playing strength is drawn
  // separately on the next line.
  drawLevel = streak + 1;
  level = game::Opponent::DrawLevel(streak, random);
  Show();
  co_await engine::Seconds{kChangeTime};

  outside->SetOutside(false);
  co_await engine::Seconds{outside->delay};
  if (onFinish) onFinish();
}

void PlayerInfo::Show() {
  plate->SetSpriteName(PLATE_SP_NAME[gender]);
  nameLabel->text = playerName;
  levelLabel->text = "Lv." + std::to_string(drawLevel);
}

// Built anew for each decision, so a changed play count or local rule counts from the next choice
// on.
game::Opponent PlayerInfo::Mind() const {
  const auto& record = data::KkDataManager::instance().recordData();
  return {level, record.GetDicRecordParamValue(record.PLAY_NUM), game::LocalRules::Current()};
}

CardData& PlayerInfo::SelectTakeOutCard(const CardList& takeoutCards, const CardList& fieldCards,
                                        const game::PileLists& getCardsList) const {
  const game::KkCard choice = Mind().SelectTakeOutCard(
      game::CardsOf(takeoutCards), game::CardsOf(fieldCards), game::PilesOf(getCardsList));
  return game::ObjectOf(choice, takeoutCards);
}

CardData& PlayerInfo::SelectMatchingFieldCard(const CardList& matchingCards) const {
  return game::ObjectOf(Mind().SelectMatchingFieldCard(game::CardsOf(matchingCards)),
                        matchingCards);
}

bool PlayerInfo::CheckKoiKoi(const CardList& handCards, int totalPoint) const {
  return Mind().CheckKoiKoi(game::CardsOf(handCards), totalPoint);
}

}  // namespace scenes
