/*
 * Puts a described table into the saved records and opens the game on it, then plays and reads the
 * match. Sit stores it before the first scene of a fresh launch, while SitOnline goes through the
 * title first. Options and rules are queued as preparations, which the next sitting runs once,
 * just before the table is stored.
 */
#include "support/match_journey.h"

#include <fmt/core.h>

#include "app/transition_controller.h"
#include "data/common_data.h"
#include "data/history_data.h"
#include "table/game_result_viewer.h"
#include "table/get_card_viewer.h"

namespace support {

void Table::Store() const {
  auto& records = data::KkDataManager::instance();
  records.commonData().firstPlayFlg = true;
  records.commonData().OnSave();

  data::KkGameData& match = records.gameData();
  match.OnSetDefault();
  match.gameState = state;
  match.currentPlayer = winner;
  match.victoryChainNum = streak;
  match.koikoiNum = koikoiNum;
  match.playerInfoLevel = data::EASY_2;
  match.playerInfoNameIndex = 4;
  match.playerInfoDrawLevel = streak + 1;

  game::Cards rest;
  game::KkCard::AddAll(rest);
  // Takes a card out of the rest, so that the deck gets only cards not named elsewhere. A card
  // named twice fails the test, but is still dealt.
  const auto use = [&rest](game::KkCard card) {
    EXPECT_EQ(std::erase(rest, card), 1u) << card.GetSpName() << " is named twice";
    return card.index();
  };
  for (auto card : hand) match.handSelfCardIndexs.push_back(use(card));
  for (auto card : enemyHand) match.handEnemyCardIndexs.push_back(use(card));
  for (auto card : field) match.fieldEmptyDataList.Add(match.fieldEmptyDataList.size(), use(card));
  for (auto card : taken) match.getSelfCardIndexsList[card.cardType()].push_back(use(card));
  for (auto card : enemyTaken) match.getEnemyCardIndexsList[card.cardType()].push_back(use(card));
  for (auto card : draws) match.deckCardIndexs.push_back(use(card));
  for (auto card : rest) match.deckCardIndexs.push_back(card.index());
  // The deck is listed from the next card on and then turned round, so the first named draw ends
  // up last. Draws A, B with C, D left over are stored as D, C, B, A.
  std::ranges::reverse(match.deckCardIndexs);
  match.OnSave();
}

void MatchJourney::Sit(const Table& table) {
  options.firstScene = "Game";
  options.beforeFirstScene = [&] {
    for (const auto& prepare : std::exchange(preparations, {})) prepare();
    table.Store();
  };
  Launch();
  // The hook refers to this call's table, which is gone after the return. Clearing it also lets a
  // relaunch find the match as the game saved it, not as first laid out.
  options.beforeFirstScene = {};
  game->Wait(1);
}

void MatchJourney::SitOnline(const Table& table) {
  LaunchToTitle();
  for (const auto& prepare : std::exchange(preparations, {})) prepare();
  table.Store();
  EnterMatch();
}

void MatchJourney::EnterMatch() {
  app::TransitionController::LoadLevel("Game");
  game->WaitForScene("Transition");
  game->WaitForScene("Game");
  game->Step();
}

void MatchJourney::Reopen() {
  // Sit leaves "Game" as the first scene, so a relaunch lands in the match by itself; otherwise
  // the way leads through the title again.
  if (options.firstScene == "Game") return Relaunch();
  RelaunchToTitle();
  EnterMatch();
}

// Takes effect only at the next Sit or SitOnline, so it must be called before one. SetRule works
// the same way.
void MatchJourney::TurnOff(data::KkOptionData::SaveDataType option) {
  preparations.push_back([option] {
    Records().optionData().SetOn(option, false);
    Records().optionData().OnSave();
  });
}

void MatchJourney::SetRule(data::KkRuleData::SaveDataType rule, bool on) {
  preparations.push_back([rule, on] {
    Records().ruleData().SetOn(rule, on);
    Records().ruleData().OnSave();
  });
}

engine::Vec2 MatchJourney::PointOn(game::KkCard card) {
  const auto point = TouchPoint(CardObject(card));
  if (!point) throw driver::Refusal(card.GetSpName() + " cannot be touched");
  return *point;
}

void MatchJourney::Play(game::KkCard card) {
  Tap(card);
  game->WaitAndPress("OnButtonSelectTakeOut");
}

// Throws when the wait runs out, so a test stops here and does not play on out of turn.
void MatchJourney::AwaitTurn() {
  if (!game->WaitUntil([] { return Match().inputMnanager->execFlg; })) {
    throw driver::Refusal("the turn does not come");
  }
  game->Wait(1);
}

void MatchJourney::AwaitResult() {
  if (!game->WaitUntil([] { return Match().resultViewer->fieldCheck; })) {
    throw driver::Refusal("the result does not come");
  }
}

game::Cards MatchJourney::Taken(data::PlayerType side) {
  game::Cards cards;
  for (const auto& pile : game::PilesOf(Match().getCardViewers[side]->cardsList)) {
    cards.insert(cards.end(), pile.begin(), pile.end());
  }
  return cards;
}

// One "type points streak" group per entry, so entries 1, 5, 2 and 0, 3, 0 read "1 5 2, 0 3 0". An
// empty history gives an empty string.
std::string MatchJourney::Journal() {
  std::string text;
  for (const auto& entry : Records().playHistoryData().GetHistoryRecords()) {
    text += fmt::format("{}{} {} {}", text.empty() ? "" : ", ", entry.resultType, entry.resultPoint,
                        entry.victoryChainNum);
  }
  return text;
}

// Takes all waiting events, matching or not, so a second call counts only what came after the
// first.
int MatchJourney::Heard(std::string_view sound) {
  return std::ranges::count_if(game->TakeEvents(), [sound](const driver::Event& event) {
    return event.name.ends_with(sound) || event.kind == sound;
  });
}

}  // namespace support
