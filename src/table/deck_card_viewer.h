#pragma once

#include "base/random.h"
#include "data/game_data.h"
#include "game/card_data.h"

namespace table {

/// The face-down deck: gathers cards, is shuffled, deals from the top and turns its top card.
class DeckCardViewer final : public engine::Component {
 public:
  using CardData = game::CardData;

  void Init() { cards.clear(); }
  /// On top. A glide is counted on `EVENT_COUNTER_DECK_DEAL`.
  void AddCard(CardData& card, bool tweenFlg, float duration, float delay);
  void RemoveCard(CardData& card) { std::erase(cards, &card); }
  /// Shuffles and applies the deal control. Null takes a fresh generator.
  void ShuffleDeckCard(base::Random* random = nullptr);

  // The five that return the top card return null for an empty deck.
  /// Takes it off the deck.
  CardData* DealCard();
  CardData* GetCardData() const { return cards.empty() ? nullptr : cards.back().Get(); }
  /// Only once it lies face up.
  CardData* GetOpenCardData() const;
  /// Starts turning it; `EventDeckOpenEnd` follows.
  CardData* OpenCard();
  /// The same with a flourish.
  CardData* OpenCardManual();

  void ChangeDepthAll(int baseDepth);
  /// Glides a dragged card back onto the deck.
  tween::MyTween& ResetPosition(CardData& card);
  void LoadSaveData(const data::KkGameData& gameData);

  /// Bottom card first.
  game::CardList cards;
  /// The hint that the deck waits for a tap. The match shows and hides it.
  engine::Ref<engine::Node> tapSprite;

 private:
  void Land(CardData& card) const;
};

}  // namespace table
