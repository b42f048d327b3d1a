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

data::MatchSnapshot::Piles IndicesOf(const PileLists& piles);
base::OrderedMap<data::Month, std::vector<int>> IndicesOf(const MonthStacks& stacks);

}  // namespace game
