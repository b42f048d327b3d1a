/*
 * Translates between the card objects on the table and two plainer forms: the cards by value that
 * the rules read, and the registry indices that a match snapshot stores. The setters overwrite one
 * snapshot field each through IndicesOf, and the getters rebuild the lists through CardsAt. A pile
 * keeps its position in the array in either direction.
 */
#include "game/snapshot_cards.h"

#include <algorithm>

namespace game {
namespace {

using data::MatchSnapshot;

PileLists PilesAt(const MatchSnapshot::Piles& indices) {
  PileLists piles;
  // Writes over the slots of a fixed array and cannot grow it, so the snapshot must not hold more
  // piles than PileLists has.
  std::ranges::transform(indices, piles.begin(), CardsAt);
  return piles;
}

}  // namespace

Piles PilesOf(const PileLists& piles) {
  Piles shown;
  std::ranges::transform(piles, shown.begin(), CardsOf);
  return shown;
}

CardData& ObjectOf(KkCard card, const CardList& cards) {
  // For an absent card find gives the end, so the index equals the size, and at() throws
  // std::out_of_range instead of reading past the list.
  return *cards.at(std::ranges::find(cards, card, &CardData::card) - cards.begin());
}

void SetHandSelfCardIndexs(MatchSnapshot& match, const CardList& cards) {
  match.handSelfCardIndexs = IndicesOf(cards);
}

void SetHandEnemyCardIndexs(MatchSnapshot& match, const CardList& cards) {
  match.handEnemyCardIndexs = IndicesOf(cards);
}

void SetDeckCardIndexs(MatchSnapshot& match, const CardList& cards) {
  match.deckCardIndexs = IndicesOf(cards);
}

void SetFieldCardIndexs(MatchSnapshot& match, const CardList& cards) {
  match.fieldCardIndexs = IndicesOf(cards);
}

void SetFieldGetCardIndexs(MatchSnapshot& match, const CardList& cards) {
  match.fieldGetCardIndexs = IndicesOf(cards);
}

void SetGetSelfCardIndexsList(MatchSnapshot& match, const PileLists& piles) {
  std::ranges::transform(piles, match.getSelfCardIndexsList.begin(), IndicesOf);
}

void SetGetEnemyCardIndexsList(MatchSnapshot& match, const PileLists& piles) {
  std::ranges::transform(piles, match.getEnemyCardIndexsList.begin(), IndicesOf);
}

void SetDicMonthGroupCardDataIndexs(MatchSnapshot& match, const MonthStacks& stacks) {
  // Without this, a month that has no stack now would keep its indices from an earlier call.
  match.dicMonthGroupCardDataIndex.clear();
  for (const auto& [month, stack] : stacks) {
    match.dicMonthGroupCardDataIndex[static_cast<data::Month>(month)] = IndicesOf(stack);
  }
}

CardList GetHandSelfCards(const MatchSnapshot& match) { return CardsAt(match.handSelfCardIndexs); }

CardList GetHandEnemyCards(const MatchSnapshot& match) {
  return CardsAt(match.handEnemyCardIndexs);
}

CardList GetDeckCards(const MatchSnapshot& match) { return CardsAt(match.deckCardIndexs); }

CardList GetFieldCards(const MatchSnapshot& match) { return CardsAt(match.fieldCardIndexs); }

CardList GetFieldGetCards(const MatchSnapshot& match) { return CardsAt(match.fieldGetCardIndexs); }

PileLists GetGetSelfCardsList(const MatchSnapshot& match) {
  return PilesAt(match.getSelfCardIndexsList);
}

PileLists GetGetEnemyCardsList(const MatchSnapshot& match) {
  return PilesAt(match.getEnemyCardIndexsList);
}

MonthStacks GetDicMonthGroupCardData(const MatchSnapshot& match) {
  MonthStacks stacks;
  for (const auto& [month, indices] : match.dicMonthGroupCardDataIndex) {
    // The two Month enums are matched by number, here and in the setter, so their values must
    // agree.
    stacks[static_cast<KkCard::Month>(month)] = CardsAt(indices);
  }
  return stacks;
}

}  // namespace game
