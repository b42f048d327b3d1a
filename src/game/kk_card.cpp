/*
 * Lists the deck and builds sprite names with one-based numbers: index 29 gives "card_8_2".
 */
#include "game/kk_card.h"

#include <fmt/core.h>

namespace game {

void KkCard::AddAll(std::vector<KkCard>& dest) {
  for (int index = 0; index < kCount; ++index) dest.push_back(At(index));
}

std::string KkCard::GetSpName() const {
  return fmt::format("{}_{}_{}", CARD_SP_NAME_BASE, name / kPerMonth + 1, name % kPerMonth + 1);
}

}  // namespace game
