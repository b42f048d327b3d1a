#pragma once

#include <array>
#include <functional>
#include <span>

#include "base/random.h"
#include "game/kk_card.h"

namespace game {

/// What the deal control knows of the player.
struct DealContext {
  /// From the records. Uses up the retry mark in the hand-over store when it applies.
  static DealContext Take();

  int plays = 0, wins = 0, losses = 0;
  int chain = 0;
  /// Distinct pictures of the normal collection, and all that can be won at present.
  int ownedArts = 0, activeArts = 0;
  /// The last round was lost without a koi-koi call and is being replayed.
  bool retry = false;
  /// The hand that a debug build's options ask for, 1 to 4; 0 for none.
  int debugControl = 0;
};

/// Shuffles a deck and stacks it in the player's favour. The deck lists its bottom card first;
/// places in the deal are counted from its top.
class DealControl {
 public:
  enum ControlType : int {
    CONTROL_RAND,
    CONTROL_KOU,
    CONTROL_SAKAZUKI,
    CONTROL_INOSHIKACHOU,
    CONTROL_AKATAN,
    CONTROL_AOTAN,
  };
  enum ControlLevel : int {
    CONTROL_LEVEL_1,
    CONTROL_LEVEL_2,
    CONTROL_LEVEL_3,
    CONTROL_LEVEL_4,
    CONTROL_LEVEL_5,
    CONTROL_LEVEL_6,
  };
  using Places = std::array<int, 8>;

  static constexpr int SHUFFLE_CNT = 48;
  static constexpr Places kEnemyPlaces = {0, 1, 2, 3, 12, 13, 14, 15};
  static constexpr Places kPlayerPlaces = {4, 5, 6, 7, 16, 17, 18, 19};
  static constexpr Places kFieldPlaces = {8, 9, 10, 11, 20, 21, 22, 23};

  DealControl(Cards& deck, base::Random& random) : deck(deck), random(random) {}

  /// Shuffles, helps the player, and starts over while a whole month would fall on the field.
  void ShuffleDeckCard(const DealContext& context);
  /// `num` swaps within the indices [min, max).
  void ShuffleDeckCard(int min, int max, int num);
  void ControlHansCard(const DealContext& context);
  /// `luck` is 0 to 99.
  static ControlLevel HelpLevel(const DealContext& context, int luck);
  bool FieldCardCheck() const;
  /// The cards that the deal will take from these places.
  Cards CardsAt(const Places& places) const;

  /// Brings the lowest `targetNum` cards that pass the test into the player's hand.
  void SetPlayerHansCard(int targetNum, const std::function<bool(KkCard)>& checkFunc);
  void SetPlayerHansCardRand(int targetNum);
  void SetPlayerHansCardKou(int targetNum);
  void SetPlayerHansCardSakazuki(int targetNum);
  void SetPlayerHansCardInoShikaChou(int targetNum);
  void SetPlayerHansCardAkatan(int targetNum);
  void SetPlayerHansCardAotan(int targetNum);
  void SetPlayerHansCardSakazukiAndHanaTuki(int targetNum);
  void SetPlayerHansCardAkatanAotan(int targetNum);
  void SetPlayerHansCardSakazukiPlusOne();

  // Fixed deals, for trying things out.
  /// Puts these cards at these places, in order.
  void Arrange(std::span<const int> places, const Cards& cards);
  void DebugShuffle5kouDeckCard() { SetPlayerHansCardKou(5); }
  void DebugShuffleInoShikaCho() { SetPlayerHansCardInoShikaChou(3); }
  void DebugShuffleHanamiTukimi() { SetPlayerHansCardSakazukiAndHanaTuki(3); }
  void DebugShuffleAkatanAotan() { SetPlayerHansCardAkatanAotan(6); }
  /// Four pairs in the player's hand.
  void DebugShuffleSelfTeshiDeckCard();
  /// No card of either hand matches the field.
  void DebugShuffleNoneHitDeckCard();
  /// The makings of six yaku at once.
  void DebugShuffle6YakuDeckCard();
  /// Leaves the deck as it is.
  void ControllDeckCard() {}

 private:
  /// Turns a place into an index of the deck, and an index into a place.
  int FromTop(int place) const { return static_cast<int>(deck.size()) - 1 - place; }
  void ApplyDebugControl(int control);

  Cards& deck;
  base::Random& random;
};

}  // namespace game
