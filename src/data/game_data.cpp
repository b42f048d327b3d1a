/*
 * Turns the saved match into bytes and back, and keeps a match that cannot be resumed from being
 * used. Reading and writing walk the same field order, and both get their card lists from
 * `CardLists`. After the raw read the opponent is mended on its own, then the rest of the snapshot
 * is judged as a whole. A failed judgement puts the defaults back and stores them at once, so the
 * rejected match is gone from storage too.
 */
#include "data/game_data.h"

#include <algorithm>

#include "base/log.h"
#include "data/constants.h"
#include "data/record_io.h"

namespace data {
namespace {

using CardIndexs = MatchSnapshot::CardIndexs;

/// No streak and no number of calls comes near this, and the match can count on from below it.
constexpr int kCountLimit = 1'000'000'000;

void WriteCards(base::ByteWriter& writer, const CardIndexs& cards) {
  Utility::writeList(writer, cards, WriteInt);
}

CardIndexs ReadCards(base::ByteReader& reader) {
  CardIndexs cards;
  Utility::readList(reader, cards, ReadInt<int>);
  return cards;
}

/// The thirteen plain lists, in stored order.
template <class Snapshot>
auto CardLists(Snapshot& match) {
  // Pointers rather than copies, so `OnRead` can fill the snapshot through the same walk that
  // `OnWrite` uses. The order is part of the stored format: 2 hands, 2 times 4 piles, then deck,
  // field and captures make 13.
  std::vector lists{&match.handSelfCardIndexs, &match.handEnemyCardIndexs};
  for (auto& pile : match.getSelfCardIndexsList) lists.push_back(&pile);
  for (auto& pile : match.getEnemyCardIndexsList) lists.push_back(&pile);
  lists.insert(lists.end(),
               {&match.deckCardIndexs, &match.fieldCardIndexs, &match.fieldGetCardIndexs});
  return lists;
}

// The upper bound is exclusive, so callers that know only the last enum value pass it plus one.
bool IsIndex(int value, int count) { return value >= 0 && value < count; }
bool IsCard(int index) { return IsIndex(index, kCardCount); }

/// Every card that a restore would put on the table.
CardIndexs PlacedCards(const MatchSnapshot& match) {
  CardIndexs placed = match.fieldEmptyDataList.Values();
  const auto place = [&](const CardIndexs& cards) {
    placed.insert(placed.end(), cards.begin(), cards.end());
  };
  for (const CardIndexs* list : CardLists(match)) {
    // Compares addresses, not contents. The field cards already came in from their slots, so a
    // card counted here again would fail the uniqueness test in `IsSound`.
    if (list != &match.fieldCardIndexs) place(*list);
  }
  for (const auto& [month, stack] : match.dicMonthGroupCardDataIndex) place(stack);
  return placed;
}

bool IsSoundField(const MatchSnapshot& match) {
  for (const auto& [slot, card] : match.fieldEmptyDataList) {
    if (!IsIndex(slot, kFieldSlotCount)) return false;
  }
  for (const auto& [month, stack] : match.dicMonthGroupCardDataIndex) {
    // With four cards a month, card 9 gives 9 / 4 = 2 and fits only stack 2. A card of -1 would
    // divide to month 0, but the range test over the placed cards in `IsSound` catches it.
    const auto isOfMonth = [month](int card) { return card / kCardsPerMonth == month; };
    if (!IsIndex(month, kMonthCount) || !std::ranges::all_of(stack, isOfMonth)) return false;
    const bool hasLead = std::ranges::any_of(match.fieldEmptyDataList.Values(), isOfMonth);
    if (!stack.empty() && !hasLead) return false;
  }
  // `PlacedCards` leaves this list out, so its range has to be tested here.
  return std::ranges::all_of(match.fieldCardIndexs, IsCard);
}

bool IsSound(const MatchSnapshot& match) {
  CardIndexs placed = PlacedCards(match);
  if (!IsIndex(match.gameState, GAME_STATE_VICTORY_CHAIN + 1) ||
      !IsIndex(match.currentPlayer, PLAYER_TYPE_ENEMY + 1) ||
      !IsIndex(match.victoryChainNum, kCountLimit) || !IsIndex(match.koikoiNum, kCountLimit) ||
      !IsSoundField(match) || !std::ranges::all_of(placed, IsCard)) {
    return false;
  }
  // Outside these states the ranges alone decide, and an incomplete set of cards is accepted.
  const bool restoresTable =
      match.gameState >= GAME_STATE_DEAL_WAIT && match.gameState <= GAME_STATE_FINISH;
  if (!restoresTable) return true;
  if (match.gameState == GAME_STATE_DEAL_WAIT && match.deckCardIndexs.size() != kCardCount) {
    return false;  // the deal would run out of cards
  }
  // Sorting brings duplicates side by side. With the right count, every index in range and no
  // equal neighbours, each card must be there exactly once. In `GAME_STATE_DEAL_WAIT` the deck
  // alone reaches the count, so every other place must be empty.
  std::ranges::sort(placed);
  return placed.size() == kCardCount && std::ranges::adjacent_find(placed) == placed.end();
}

// The gender is tested first because it then indexes the table of name counts. One bad value
// resets all four, since a name index means nothing without its gender.
void MendOpponent(MatchSnapshot& match) {
  if (IsIndex(match.playerInfoGender, std::size(kOpponentNameCounts)) &&
      IsIndex(match.playerInfoNameIndex, kOpponentNameCounts[match.playerInfoGender]) &&
      IsIndex(match.playerInfoLevel, HARD + 1) && match.playerInfoDrawLevel >= 0) {
    return;
  }
  match.playerInfoGender = MatchSnapshot::DEFAULT_GENDER;
  match.playerInfoNameIndex = MatchSnapshot::DEFAULT_NAME_INDEX;
  match.playerInfoLevel = MatchSnapshot::DEFAULT_LEVEL;
  match.playerInfoDrawLevel = MatchSnapshot::DEFAULT_DRAW_LEVEL;
}

}  // namespace

KkGameData::KkGameData()
    : LocalRecord(KkConstants::SAVE_DATA_GAME_LABEL, KkConstants::SAVE_DATA_GAME_VERSION) {}

// Assigns only the snapshot part, so the label and version in `LocalRecord` stay.
void KkGameData::OnSetDefault() { static_cast<MatchSnapshot&>(*this) = {}; }

void KkGameData::OnRead(base::ByteReader& reader, const std::string& readVersion) {
  gameState = ReadInt<GameState>(reader);
  currentPlayer = ReadInt<PlayerType>(reader);
  victoryChainNum = reader.ReadInt32();
  koikoiNum = reader.ReadInt32();
  playerInfoGender = reader.ReadInt32();
  playerInfoNameIndex = reader.ReadInt32();
  playerInfoLevel = ReadInt<PlayerLevel>(reader);
  playerInfoDrawLevel = reader.ReadInt32();
  for (CardIndexs* list : CardLists(*this)) *list = ReadCards(reader);
  Utility::readDictionary(reader, fieldEmptyDataList);
  Utility::readDictionary(reader, dicMonthGroupCardDataIndex, ReadInt<Month>, ReadCards);
  Utility::readDictionary(reader, winningTypeValue);
  // Records up to and including that version end before the flag, so nothing is read and
  // `retryFlg` keeps its value.
  if (VersionNumber(readVersion) >
      VersionNumber(KkConstants::SAVE_DATA_GAME_VERSION_OLD_RETRY_FLG)) {
    retryFlg = reader.ReadFlag();
  }

  // Mending comes before judging, so a bad opponent costs only the opponent and not the match.
  MendOpponent(*this);
  if (IsSound(*this)) return;
  base::LogWarning("the stored match cannot be resumed");
  OnSetDefault();
  OnSave();
}

void KkGameData::OnWrite(base::ByteWriter& writer) const {
  // The list turns enums and integers alike into `int`, in the order in which `OnRead` takes them
  // back.
  for (const int value : std::initializer_list<int>{
           gameState, currentPlayer, victoryChainNum, koikoiNum, playerInfoGender,
           playerInfoNameIndex, playerInfoLevel, playerInfoDrawLevel}) {
    writer.WriteInt32(value);
  }
  for (const CardIndexs* list : CardLists(*this)) WriteCards(writer, *list);
  Utility::writeDictionary(writer, fieldEmptyDataList);
  Utility::writeDictionary(writer, dicMonthGroupCardDataIndex, WriteInt, WriteCards);
  Utility::writeDictionary(writer, winningTypeValue);
  writer.WriteFlag(retryFlg);
}

}  // namespace data
