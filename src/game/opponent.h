#pragma once

#include <optional>

#include "base/random.h"
#include "game/winning_hand_data.h"

namespace game {

/// The computer opponent's choices. Hands and lists of matches must not be empty.
struct Opponent {
  using PlayerLevel = data::PlayerLevel;

  /// The strength that a player on this winning streak meets.
  static PlayerLevel DrawLevel(int streak, base::Random& random);

  /// The hand card to play; `getCardsList` are the opponent's own piles.
  KkCard SelectTakeOutCard(const Cards& takeoutCards, const Cards& fieldCards,
                           const Piles& getCardsList) const;
  /// The one to take of several matching field cards.
  KkCard SelectMatchingFieldCard(const Cards& matchingCards) const;
  /// It plays on after every yaku, whatever its strength.
  bool CheckKoiKoi(const Cards& handCards, int totalPoint) const {
    return CheckKoikoiEasy(handCards, totalPoint);
  }

  // The tactics that the strengths are made of.
  static KkCard SelectTakeOutCardFirst(const Cards& takeoutCards) { return takeoutCards.at(0); }
  /// The first card that captures nothing.
  static std::optional<KkCard> SelectTakeOutCardNoneField(const Cards& takeoutCards,
                                                          const Cards& fieldCards);
  /// The most valuable capture; the last of equals.
  static std::optional<KkCard> SelectTakeOutCardField(const Cards& takeoutCards,
                                                      const Cards& fieldCards);
  /// The most valuable card that forms or extends a yaku; the first of equals.
  std::optional<KkCard> SelectTakeOutCardWinning(const Cards& takeoutCards, const Cards& fieldCards,
                                                 const Piles& getCardsList) const;
  static KkCard SelectMatchingFieldCardFirst(const Cards& cards) { return cards.at(0); }
  /// The most valuable kind; the first of equals.
  static KkCard SelectMatchingFieldCardGood(const Cards& cards);
  static bool CheckKoikoiEasy(const Cards&, int) { return true; }
  static bool CheckKoikoiNormal(const Cards& hand, int point) {
    return hand.size() > 2 || point < 10;
  }
  static bool CheckKoikoiHard(const Cards& hand, int point) { return hand.size() > 3 || point < 8; }

  PlayerLevel level = data::EASY_1;
  /// The rounds that the player has played, which decide in which turns a strong opponent slips.
  int playNum = 0;
  LocalRules rules;

 private:
  static KkCard SelectTakeOutCardEasy1(const Cards& takeoutCards, const Cards& fieldCards);
  static KkCard SelectTakeOutCardEasy2(const Cards& takeoutCards);
  KkCard SelectTakeOutCardNormal(const Cards& takeoutCards, const Cards& fieldCards) const;
  KkCard SelectTakeOutCardHard(const Cards& takeoutCards, const Cards& fieldCards,
                               const Piles& getCardsList) const;
  static KkCard SelectMatchingFieldCardEasy(const Cards& matchingCards);
  static KkCard SelectMatchingFieldCardNormal(const Cards& matchingCards);
  bool Slips(const Cards& takeoutCards, const Cards& fieldCards) const;
};

}  // namespace game
