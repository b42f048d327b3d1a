#pragma once

#include <array>

#include "data/game_data.h"
#include "game/card_data.h"

namespace table {

/// One side's captured cards, in a pile for each kind. Both sides' views share a parent, the
/// opponent's turned by 180 degrees.
class GetCardViewer final : public engine::Component {
 public:
  using CardData = game::CardData;

  /// Where the first card of each pile lies.
  static constexpr float BASE_POS_X[game::KkCard::kTypes] = {0, 145, 290, 435};

  void Init(data::PlayerType side);
  /// Slides a turn's captures in. Each slide is counted on `EVENT_COUNTER_WINNING_HAND_CHECK`.
  void AddCard(const game::CardList& cards);
  void AddCardNoneTween(const game::CardList& cards);
  /// Spreads one pile in a readable row across the middle of the table.
  void GetCardScaleUp(game::KkCard::CardType cardType);
  void GetCardScaleBack();
  void LoadSaveData(const data::KkGameData& gameData);

  data::PlayerType playerType = data::PLAYER_TYPE_SELF;
  /// By `KkCard::CardType`, each in the order of capture.
  std::array<game::CardList, game::KkCard::kTypes> cardsList;

 private:
  void TakeIn(const game::CardList& cards);
  engine::Vec3 PlaceOf(const CardData& card) const;
  tween::MyTween& GlideToPlace(CardData& card, float duration) const;
};

}  // namespace table
