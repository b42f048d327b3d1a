/*
 * Names single cards and supplies tests for sets of them, which `Count` applies to a list and the
 * deal control to a deck.
 */
#pragma once

#include <algorithm>

#include "game/kk_card.h"

/// The cards and groups of cards that the rules single out.
namespace game {

inline constexpr KkCard kRainMan = KkCard::YANAGI_ONOMICHIKAZE;
inline constexpr KkCard kCurtain = KkCard::SAKURA_MAKU;
inline constexpr KkCard kMoon = KkCard::SUSUKI_TUKI;
inline constexpr KkCard kSakeCup = KkCard::KIKU_SAKADUKI;

using CardTest = bool (*)(KkCard);

// The fold compares the card with each listed name. Each set gets its own function, which converts
// to a plain `CardTest` pointer.
template <KkCard::Name... names>
constexpr bool IsOneOf(KkCard card) {
  return ((card == names) || ...);
}

inline constexpr CardTest IsInoShikaChou =
    IsOneOf<KkCard::HAGI_INOSHISHI, KkCard::MOMIJI_SHIKA, KkCard::BOTAN_CHOU>;
inline constexpr CardTest IsRedRibbon =
    IsOneOf<KkCard::MATU_AKA_TAN, KkCard::UME_AKA_TAN, KkCard::SAKURA_AKA_TAN>;
inline constexpr CardTest IsBlueRibbon =
    IsOneOf<KkCard::BOTAN_AO_TAN, KkCard::KIKU_AO_TAN, KkCard::MOMIJI_AO_TAN>;
constexpr bool IsRedOrBlueRibbon(KkCard card) { return IsRedRibbon(card) || IsBlueRibbon(card); }

inline bool Holds(const Cards& cards, KkCard card) { return std::ranges::count(cards, card) > 0; }
// Counts entries, not distinct cards, so a repeated card would count twice.
inline int Count(const Cards& cards, CardTest test) {
  return static_cast<int>(std::ranges::count_if(cards, test));
}

}  // namespace game
