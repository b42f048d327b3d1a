/*
 * Picks the computer's strength from the player's winning streak and chooses its cards
 * accordingly. Each strength combines small tactics that return nothing when they find no card, so
 * the caller falls back on a simpler one. The choices use no random numbers: the same cards, round
 * count and rules give the same move. Chance enters only in `DrawLevel`.
 */
#include "game/opponent.h"

#include <algorithm>
#include <climits>

namespace game {
namespace {

using enum data::PlayerLevel;

/// Each row's weights add up to 100, the rest of which is `EASY_1`'s.
constexpr struct {
  // `upToStreak` is inclusive and the first fitting row is used, so rows must ascend. The
  // `INT_MAX` row guarantees that the search finds one.
  int upToStreak, hard, normal, easy2;
} kLevelWeights[] = {
    {5, 0, 0, 50},    {10, 0, 0, 60},   {20, 10, 20, 40},
    {25, 10, 35, 25}, {30, 40, 40, 10}, {INT_MAX, 40, 45, 10},
};

struct Capture {
  KkCard hand, field;
};

// Lists every pair of the same month, in hand order and then field order. The tactics rely on this
// order to settle ties.
std::vector<Capture> Captures(const Cards& hand, const Cards& field) {
  std::vector<Capture> captures;
  for (KkCard played : hand) {
    for (KkCard taken : field) {
      if (played.month() == taken.month()) captures.push_back({played, taken});
    }
  }
  return captures;
}

}  // namespace

Opponent::PlayerLevel Opponent::DrawLevel(int streak, base::Random& random) {
  // Every fifth round of a streak is a fixed hurdle.
  if (streak % 10 == 4) {
    // Streaks of 4 and 14 meet `EASY_2`, 24 meets `NORMAL`, and from 34 on one in three is `HARD`.
    if (streak <= 20) return EASY_2;
    return streak > 30 && random.Next() % 3 == 0 ? HARD : NORMAL;
  }
  if (streak % 10 == 9) return streak > 20 && random.Next() % 2 == 0 ? HARD : NORMAL;
  // Must come before the table, whose first row would also give `EASY_2` to a player without a
  // streak.
  if (streak == 0) return EASY_1;

  const auto& weights = *std::ranges::find_if(
      kLevelWeights, [streak](const auto& row) { return streak <= row.upToStreak; });
  // For a streak of 12, rolls below 10 give `HARD`, below 30 `NORMAL`, below 70 `EASY_2` and the
  // rest `EASY_1`.
  const int roll = random.Next(100);
  if (roll < weights.hard) return HARD;
  if (roll < weights.hard + weights.normal) return NORMAL;
  return roll < weights.hard + weights.normal + weights.easy2 ? EASY_2 : EASY_1;
}

KkCard Opponent::SelectTakeOutCard(const Cards& takeoutCards, const Cards& fieldCards,
                                   const Piles& getCardsList) const {
  switch (level) {
    case EASY_1:
      return SelectTakeOutCardEasy1(takeoutCards, fieldCards);
    case NORMAL:
      return SelectTakeOutCardNormal(takeoutCards, fieldCards);
    case HARD:
      return SelectTakeOutCardHard(takeoutCards, fieldCards, getCardsList);
    default:
      return SelectTakeOutCardEasy2(takeoutCards);
  }
}

KkCard Opponent::SelectMatchingFieldCard(const Cards& matchingCards) const {
  return level >= NORMAL ? SelectMatchingFieldCardNormal(matchingCards)
                         : SelectMatchingFieldCardEasy(matchingCards);
}

// Prefers to waste its turn: it plays a card that captures nothing, and the first card only when
// every card has a match.
KkCard Opponent::SelectTakeOutCardEasy1(const Cards& takeoutCards, const Cards& fieldCards) {
  return SelectTakeOutCardNoneField(takeoutCards, fieldCards).value_or(takeoutCards.at(0));
}

KkCard Opponent::SelectTakeOutCardEasy2(const Cards& takeoutCards) {
  return SelectTakeOutCardFirst(takeoutCards);
}

KkCard Opponent::SelectTakeOutCardNormal(const Cards& takeoutCards, const Cards& fieldCards) const {
  if (Slips(takeoutCards, fieldCards)) return SelectTakeOutCardEasy1(takeoutCards, fieldCards);
  return SelectTakeOutCardField(takeoutCards, fieldCards).value_or(takeoutCards.at(0));
}

// Looks for a yaku first and otherwise plays as `NORMAL`. The slip test there sees the same cards
// and so fails again.
KkCard Opponent::SelectTakeOutCardHard(const Cards& takeoutCards, const Cards& fieldCards,
                                       const Piles& getCardsList) const {
  if (Slips(takeoutCards, fieldCards)) return SelectTakeOutCardFirst(takeoutCards);
  if (auto card = SelectTakeOutCardWinning(takeoutCards, fieldCards, getCardsList)) return *card;
  return SelectTakeOutCardNormal(takeoutCards, fieldCards);
}

KkCard Opponent::SelectMatchingFieldCardEasy(const Cards& matchingCards) {
  return SelectMatchingFieldCardFirst(matchingCards);
}

KkCard Opponent::SelectMatchingFieldCardNormal(const Cards& matchingCards) {
  return SelectMatchingFieldCardGood(matchingCards);
}

// The turn slips when the remainder equals the round count modulo 8. With 8 field cards and 5 in
// hand, 8 % 6 = 2, so it slips in rounds 2, 10, 18 and so on.
bool Opponent::Slips(const Cards& takeoutCards, const Cards& fieldCards) const {
  return std::ssize(fieldCards) % (std::ssize(takeoutCards) + 1) == playNum % 8;
}

std::optional<KkCard> Opponent::SelectTakeOutCardNoneField(const Cards& takeoutCards,
                                                           const Cards& fieldCards) {
  for (KkCard card : takeoutCards) {
    if (std::ranges::count(fieldCards, card.month(), &KkCard::month) == 0) return card;
  }
  return {};
}

std::optional<KkCard> Opponent::SelectTakeOutCardField(const Cards& takeoutCards,
                                                       const Cards& fieldCards) {
  const std::vector<Capture> captures = Captures(takeoutCards, fieldCards);
  if (captures.empty()) return {};
  const auto kinds = [](Capture c) { return std::pair(c.hand.cardType(), c.field.cardType()); };
  // Pairs compare the hand card first: a ribbon taking chaff (2, 3) beats chaff taking a bright
  // (3, 0). Walking backwards makes the last of equal pairs win.
  return std::ranges::min_element(captures.rbegin(), captures.rend(), {}, kinds)->hand;
}

std::optional<KkCard> Opponent::SelectTakeOutCardWinning(const Cards& takeoutCards,
                                                         const Cards& fieldCards,
                                                         const Piles& getCardsList) const {
  std::optional<KkCard> best;
  for (auto [hand, field] : Captures(takeoutCards, fieldCards)) {
    // Only a strictly more valuable card can replace the best one, so others skip the yaku test
    // and the earliest of equals stays.
    if (best && hand.cardType() >= best->cardType()) continue;
    if (KkWinningHandData::IsTakeOutCardWinning(hand, field, getCardsList, {}, rules)) best = hand;
  }
  return best;
}

KkCard Opponent::SelectMatchingFieldCardGood(const Cards& cards) {
  return std::ranges::min(cards, {}, &KkCard::cardType);
}

}  // namespace game
