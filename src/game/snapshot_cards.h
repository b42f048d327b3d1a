#pragma once

#include <map>

#include "data/game_data.h"
#include "game/card_data.h"
#include "game/winning_hand_data.h"

/// Between the table's card objects and the forms that the rules and the snapshot work on.
namespace game {

using PileLists = std::array<CardList, KkCard::kTypes>;
using MonthStacks = std::map<KkCard::Month, CardList>;

Piles PilesOf(const PileLists& piles);
/// The object among `cards` that shows this card, which must be there.
CardData& ObjectOf(KkCard card, const CardList& cards);

// A snapshot holds the cards' registry indices. It cannot know the card objects, so its conversions
// stand here.
void SetHandSelfCardIndexs(data::MatchSnapshot& match, const CardList& cards);
void SetHandEnemyCardIndexs(data::MatchSnapshot& match, const CardList& cards);
void SetGetSelfCardIndexsList(data::MatchSnapshot& match, const PileLists& piles);
void SetGetEnemyCardIndexsList(data::MatchSnapshot& match, const PileLists& piles);
void SetDeckCardIndexs(data::MatchSnapshot& match, const CardList& cards);
void SetFieldCardIndexs(data::MatchSnapshot& match, const CardList& cards);
void SetFieldGetCardIndexs(data::MatchSnapshot& match, const CardList& cards);
void SetDicMonthGroupCardDataIndexs(data::MatchSnapshot& match, const MonthStacks& stacks);

CardList GetHandSelfCards(const data::MatchSnapshot& match);
CardList GetHandEnemyCards(const data::MatchSnapshot& match);
PileLists GetGetSelfCardsList(const data::MatchSnapshot& match);
PileLists GetGetEnemyCardsList(const data::MatchSnapshot& match);
CardList GetDeckCards(const data::MatchSnapshot& match);
CardList GetFieldCards(const data::MatchSnapshot& match);
CardList GetFieldGetCards(const data::MatchSnapshot& match);
MonthStacks GetDicMonthGroupCardData(const data::MatchSnapshot& match);

}  // namespace game
