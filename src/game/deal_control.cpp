/*
 * Mixes the deck with random swaps, then swaps wanted cards into the places from which the
 * player's hand is dealt. `HelpLevel` turns the player's record into a level, which decides the
 * kinds of help on offer and how many cards each one moves. The arrangements end in
 * `SetPlayerHansCard` or `Arrange`, which only swap, so the deck keeps the same cards throughout.
 * The field is tested last, and a rejected one repeats the shuffle and the help.
 */
#include "game/deal_control.h"

#include <algorithm>
#include <cmath>

#include "data/collection_data.h"
#include "data/flash_data.h"
#include "data/game_data.h"
#include "data/record_data.h"
#include "data/server_art_data.h"
#include "engine/runtime.h"
#include "game/card_groups.h"

namespace game {
namespace {

using enum DealControl::ControlType;
using enum KkCard::Name;

constexpr int kShuffleRounds = 3;
constexpr int kDealtCards = 24;
constexpr int kLevels = DealControl::CONTROL_LEVEL_6 + 1;

// `count` bounds the draw from `list`. Unused slots are zero, which is `CONTROL_RAND`, so a count
// that is too high would add that kind unnoticed.
struct Kinds {
  int count;
  DealControl::ControlType list[6];
};
constexpr Kinds kAllKinds = {6,
                             {CONTROL_RAND, CONTROL_KOU, CONTROL_SAKAZUKI, CONTROL_INOSHIKACHOU,
                              CONTROL_AKATAN, CONTROL_AOTAN}};
constexpr Kinds CONTROL_TYPE_LIST[kLevels] = {
    {4, {CONTROL_RAND, CONTROL_SAKAZUKI, CONTROL_AKATAN, CONTROL_AOTAN}},
    kAllKinds,
    kAllKinds,
    {4, {CONTROL_KOU, CONTROL_INOSHIKACHOU, CONTROL_AKATAN, CONTROL_AOTAN}},
    {2, {CONTROL_KOU, CONTROL_INOSHIKACHOU}},
    {1, {CONTROL_KOU}},
};

/// By control type: its arrangement, and how many cards that moves at each level.
constexpr struct {
  // Rows are found by the value of `ControlType` and must keep its order. A target of 0 moves
  // nothing, so that choice leaves the shuffled deck as it is.
  void (DealControl::*arrange)(int);
  int targetNum[kLevels];
} CONTROL_PARAM[] = {
    {&DealControl::SetPlayerHansCardRand, {2, 3, 3, 4, 5, 5}},
    {&DealControl::SetPlayerHansCardKou, {1, 2, 2, 3, 3, 5}},
    {&DealControl::SetPlayerHansCardSakazuki, {0, 1, 1, 1, 1, 1}},
    {&DealControl::SetPlayerHansCardInoShikaChou, {1, 1, 1, 2, 2, 3}},
    {&DealControl::SetPlayerHansCardAkatan, {1, 1, 1, 2, 2, 3}},
    {&DealControl::SetPlayerHansCardAotan, {1, 1, 1, 2, 2, 3}},
};

/// Several orders, so that the planted cards do not give themselves away by their places.
constexpr DealControl::Places ADJUST_PLAYER_HANS_INDEX[] = {
    {4, 6, 7, 16, 5, 17, 18, 19},
    {16, 5, 18, 6, 19, 7, 17, 4},
    {16, 7, 4, 17, 5, 18, 19, 6},
    {6, 16, 4, 19, 18, 17, 5, 7},
};

/// The first two cards of four months, from `firstMonth` (0 to 8) on.
Cards FourPairs(int firstMonth) {
  Cards cards;
  // With `firstMonth` 4, i = 5 gives month value 6 and the second card. Four months are used, so a
  // start above 8 would run past the last month.
  for (int i = 0; i < 8; ++i) {
    cards.emplace_back(KkCard::Month(firstMonth + i / 2), KkCard::MonthIndex(i % 2));
  }
  return cards;
}

}  // namespace

DealContext DealContext::Take() {
  using Flash = data::KkFlashData;
  using Record = data::KkRecordData;
  auto& records = data::KkDataManager::instance();
  DealContext context{
      .plays = records.recordData().GetDicRecordParamValue(Record::PLAY_NUM),
      .wins = records.recordData().GetDicRecordParamValue(Record::WIN_NUM),
      .losses = records.recordData().GetDicRecordParamValue(Record::LOSE_NUM),
      .chain = records.gameData().victoryChainNum,
      .activeArts = data::ServerArtData::instance().GetActiveArtDataTotalNum(),
  };
  for (data::ArtRank rank : data::kPrizeRanks) {
    context.ownedArts +=
        records.collectionData().GetHasRankTypeNum(rank, data::CollectionType::NORMAL);
  }
  // On a first play the mark is not even looked up, so it stays in the store. Only its presence
  // counts, not the stored value.
  context.retry =
      context.plays != 0 && Flash::instance().Take<bool>(Flash::DEAL_GAME_RETRY).has_value();
  if (engine::IsDebugBuild()) {
    context.debugControl =
        Flash::instance().GetKeyValue<int>(Flash::DEBUG_DEAL_CONTROL).value_or(0);
  }
  return context;
}

void DealControl::ShuffleDeckCard(const DealContext& context) {
  const int size = static_cast<int>(deck.size());
  // Half of a smaller deck would be an empty range to draw from.
  if (size < 2) return;
  do {
    for (int round = 0; round < kShuffleRounds; ++round) {
      ShuffleDeckCard(0, size / 2, SHUFFLE_CNT);
      ShuffleDeckCard(size / 2, size, SHUFFLE_CNT);
      ShuffleDeckCard(0, size, SHUFFLE_CNT);
    }
    // A shorter deck is shuffled but not stacked, because some of the 24 dealt places would lie
    // outside it.
    if (size < kDealtCards) return;
    ControlHansCard(context);
    // Runs after the regular help, so that the requested hand has the last word.
    ApplyDebugControl(context.debugControl);
  } while (!FieldCardCheck());
}

void DealControl::ShuffleDeckCard(int min, int max, int num) {
  while (num-- > 0) {
    const int a = random.Next(min, max);
    // Both draws may give the same index, in which case the swap changes nothing.
    const int b = random.Next(min, max);
    std::swap(deck[a], deck[b]);
  }
}

void DealControl::ControlHansCard(const DealContext& context) {
  // A replay skips the levels and gets a fixed kind of help. The mark is in the constant context,
  // so it still holds when the shuffle starts over.
  if (context.plays != 0 && context.retry) return SetPlayerHansCardSakazukiPlusOne();
  const ControlLevel level = HelpLevel(context, random.Next(100));
  const Kinds& kinds = CONTROL_TYPE_LIST[level];
  const auto& control = CONTROL_PARAM[kinds.list[random.Next(kinds.count)]];
  (this->*control.arrange)(control.targetNum[level]);
}

DealControl::ControlLevel DealControl::HelpLevel(const DealContext& context, int luck) {
  // The top level is reached only here, and its single entry moves all five brights into the hand.
  if (context.plays == 0) return CONTROL_LEVEL_6;
  const float lead = static_cast<float>(context.wins) - context.losses;
  float need = lead <= 9 ? 2 - lead / 10 : 1;
  if (context.chain == 0) {
    need += 2;
  } else if (context.chain < 10) {
    need += 1 - context.chain / 10.f;
  }
  float help = (context.activeArts - context.ownedArts) / 100.f + need + luck / 100.f;
  // Every thirteenth play lifts a low result by one level's worth.
  if (help <= 2 && context.plays % 13 == 0) help += 1;
  // The clamp keeps the rounded value within 1 to 5, so the result stays between `CONTROL_LEVEL_1`
  // and `CONTROL_LEVEL_5`.
  return ControlLevel(std::floor(std::clamp(help, 1.f, 5.f) + 0.5f) - 1);
}

bool DealControl::FieldCardCheck() const {
  int counts[KkCard::kMonths] = {};
  for (KkCard card : CardsAt(kFieldPlaces)) {
    // With all four cards of a month on the field, neither hand could hold a match for them.
    if (++counts[static_cast<int>(card.month())] == KkCard::kPerMonth) return false;
  }
  return true;
}

Cards DealControl::CardsAt(const Places& places) const {
  Cards cards;
  for (int place : places) cards.push_back(deck.at(FromTop(place)));
  return cards;
}

// Scans from the bottom and counts matches already in the hand towards the target. With 48 cards,
// a target of 2, matches at indices 10 and 43 and the order 4, 6, 7, ..., index 43 is place 4 and
// stays, while index 10 is swapped with place 6, index 41. Matches beyond the target are not
// counted, so the hand may end up with more.
void DealControl::SetPlayerHansCard(int targetNum, const std::function<bool(KkCard)>& checkFunc) {
  const Places& order = ADJUST_PLAYER_HANS_INDEX[random.Next(std::size(ADJUST_PLAYER_HANS_INDEX))];
  std::vector<int> targets(order.begin(), order.end()), toMove;
  int wanted = std::min<int>(targetNum, order.size());
  for (int index = 0; index < std::ssize(deck) && wanted > 0; ++index) {
    if (!checkFunc(deck[index])) continue;
    --wanted;
    // Dropping the place from the targets keeps a later swap from pushing this card out again. It
    // also leaves enough targets for the cards to be moved.
    const bool inHandAlready = std::erase(targets, FromTop(index)) > 0;
    if (!inHandAlready) toMove.push_back(index);
  }
  for (size_t k = 0; k < toMove.size(); ++k)
    std::swap(deck[toMove[k]], deck.at(FromTop(targets[k])));
}

// Wants the first card of any month, which is a bright or an animal. The shuffle decides which of
// the twelve are found first.
void DealControl::SetPlayerHansCardRand(int targetNum) {
  SetPlayerHansCard(targetNum,
                    [](KkCard card) { return card.month_index() == KkCard::MonthIndex::_1; });
}

void DealControl::SetPlayerHansCardKou(int targetNum) {
  SetPlayerHansCard(targetNum,
                    [](KkCard card) { return card.cardType() == KkCard::CARD_TYPE_KOU; });
}

void DealControl::SetPlayerHansCardSakazuki(int targetNum) {
  SetPlayerHansCard(targetNum, IsOneOf<KIKU_SAKADUKI>);
}

void DealControl::SetPlayerHansCardInoShikaChou(int targetNum) {
  SetPlayerHansCard(targetNum, IsInoShikaChou);
}

void DealControl::SetPlayerHansCardAkatan(int targetNum) {
  SetPlayerHansCard(targetNum, IsRedRibbon);
}

void DealControl::SetPlayerHansCardAotan(int targetNum) {
  SetPlayerHansCard(targetNum, IsBlueRibbon);
}

void DealControl::SetPlayerHansCardSakazukiAndHanaTuki(int targetNum) {
  SetPlayerHansCard(targetNum, IsOneOf<SAKURA_MAKU, SUSUKI_TUKI, KIKU_SAKADUKI>);
}

void DealControl::SetPlayerHansCardAkatanAotan(int targetNum) {
  SetPlayerHansCard(targetNum, IsRedOrBlueRibbon);
}

// Pairs the sake cup with one of two brights, drawn anew on each pass of the shuffle.
void DealControl::SetPlayerHansCardSakazukiPlusOne() {
  const KkCard bright = random.Next(2) == 0 ? kCurtain : kMoon;
  SetPlayerHansCard(2, [bright](KkCard card) { return card == kSakeCup || card == bright; });
}

// Any value other than 1 to 4 leaves the deal alone.
void DealControl::ApplyDebugControl(int control) {
  if (control == 1) DebugShuffle5kouDeckCard();
  if (control == 2) DebugShuffleInoShikaCho();
  if (control == 3) DebugShuffleHanamiTukimi();
  if (control == 4) DebugShuffleAkatanAotan();
}

// Each card must be in the deck and listed once, with a place for each. Since the cards differ, a
// later swap does not disturb one already placed.
void DealControl::Arrange(std::span<const int> places, const Cards& cards) {
  for (size_t i = 0; i < cards.size(); ++i) {
    std::swap(*std::ranges::find(deck, cards[i]), deck.at(FromTop(places[i])));
  }
}

void DealControl::DebugShuffleSelfTeshiDeckCard() { Arrange(kPlayerPlaces, FourPairs(0)); }

void DealControl::DebugShuffleNoneHitDeckCard() {
  // Months 1 to 4 go to the field, 5 to 8 to the player and 9 to 12 to the enemy. Neither places
  // nor cards overlap, so no call undoes another.
  Arrange(kFieldPlaces, FourPairs(0));
  Arrange(kPlayerPlaces, FourPairs(4));
  Arrange(kEnemyPlaces, FourPairs(8));
}

void DealControl::DebugShuffle6YakuDeckCard() {
  Arrange(kPlayerPlaces, {MATU_TURU, UME_AKA_TAN, SAKURA_MAKU, SUSUKI_TUKI, BOTAN_CHOU,
                          HAGI_INOSHISHI, KIKU_SAKADUKI, MOMIJI_SHIKA});
  // The field gets the other three cards of SAKURA and SUSUKI, whose first cards are in the hand.
  Arrange(kFieldPlaces, {MATU_AKA_TAN, UME_UGUISU, SAKURA_AKA_TAN, SAKURA_KASU_1, SAKURA_KASU_2,
                         SUSUKI_KARI, SUSUKI_KASU_1, SUSUKI_KASU_2});
}

}  // namespace game
