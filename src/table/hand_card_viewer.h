#pragma once

#include "data/game_data.h"
#include "game/card_data.h"

namespace table {

/// One side's hand, fanned on a shallow arc: the player's face up, the opponent's face down.
class HandCardViewer final : public engine::Component {
 public:
  using CardData = game::CardData;

  void Init(data::PlayerType side, game::CardList hand = {});
  /// At the right end.
  void AddCard(CardData& card, bool resetPosition);
  void RemoveCard(CardData& card);

  /// Every card to its place in the fan.
  void ResetPosition(bool tweenFlg);
  /// Null when no tween was needed.
  tween::MyTween* ResetPosition(CardData& card, bool tweenFlg);
  /// The card's place in the fan. Also gives it the depth of that place.
  void GetResetPosition(CardData& card, engine::Vec3& pos, float& angle) const;

  /// An untouchable hand is dimmed.
  void HitEnableChangeAll(bool state);
  void HandCardNormal(CardData& card);
  void HandCardSelect(CardData& card);
  /// Glides the selected card back to its raised place.
  tween::MyTween& HandCardSelectResetposition(CardData& card);

  void LoadSaveData(const data::KkGameData& gameData);

  /// Between the centres of the outer cards, and of two neighbours.
  float handCardWidthMax = 380;
  float handCardPitchMax = 104;
  /// The radius of the arc.
  float handCardOriginR = 500;
  /// The turn between the outer cards, and between two neighbours.
  float handCardAngleMax = 30;
  float handCardAnglePitch = 6;
  /// From left to right.
  game::CardList cards;
  data::PlayerType playerType = data::PLAYER_TYPE_SELF;

 private:
  CardData::CardState RestingState() const;

  int baseDepth = 0;
};

}  // namespace table
