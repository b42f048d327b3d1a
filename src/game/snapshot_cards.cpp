#include "game/snapshot_cards.h"

#include <algorithm>

namespace game {

Piles PilesOf(const PileLists& piles) {
  Piles shown;
  std::ranges::transform(piles, shown.begin(), CardsOf);
  return shown;
}

CardData& ObjectOf(KkCard card, const CardList& cards) {
  return *cards.at(std::ranges::find(cards, card, &CardData::card) - cards.begin());
}

data::MatchSnapshot::Piles IndicesOf(const PileLists& piles) {
  data::MatchSnapshot::Piles indices;
  for (size_t kind = 0; kind < piles.size(); ++kind) indices[kind] = IndicesOf(piles[kind]);
  return indices;
}

base::OrderedMap<data::Month, std::vector<int>> IndicesOf(const MonthStacks& stacks) {
  base::OrderedMap<data::Month, std::vector<int>> indices;
  for (const auto& [month, stack] : stacks) indices[static_cast<data::Month>(month)] = IndicesOf(stack);
  return indices;
}

}  // namespace game
