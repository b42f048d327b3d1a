#pragma once

#include "engine/audio.h"
#include "game/card_data.h"
#include "game/winning_hand_data.h"
#include "toolkit/label.h"
#include "toolkit/scroll_view.h"
#include "toolkit/sprite.h"

namespace table {

/// One yaku on the result screen: its name, cards and points.
class ResultGridContents final : public engine::Component {
 public:
  /// Fills the row and starts its entrance after `delay`; a view that is given scrolls on by a
  /// wheel step then. Returns the seconds until the entrance ends.
  float SetWinningData(const game::KkWinningHandData& winningData, float delay,
                       toolkit::ScrollView* scrollView);
  float SetWinningDataTween(float delay, toolkit::ScrollView* scrollView);
  /// Destroys the row's cards.
  void Remove();
  void SetActive(bool active);

  engine::Template cardPrefub;
  engine::Ref<toolkit::Sprite> plate;
  engine::Ref<toolkit::Label> winningLabel, pointLabel;
  engine::Ref<engine::Node> cards;
  engine::AudioClip slideSe, cardSe, card2Se;
  game::CardList winningCards;

 private:
  void DealCards(float room);
};

}  // namespace table
