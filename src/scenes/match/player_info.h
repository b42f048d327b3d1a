#pragma once

#include <array>
#include <functional>
#include <string>

#include "data/game_data.h"
#include "game/snapshot_cards.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"
#include "tween/outside_tween.h"

namespace game {
struct Opponent;
}

namespace scenes {

/// The computer opponent at the table: its name plate, and its choices among the card objects.
class PlayerInfo final : public engine::Component {
 public:
  using PlayerLevel = data::PlayerLevel;
  using enum data::PlayerLevel;

  void LoadSaveData(const data::MatchSnapshot& gameData);
  int GetNameIndex() const;
  /// Slides the plate away and brings it back with a new opponent for the current streak.
  engine::Routine SetPlayerInfo(std::function<void()> onFinish);

  game::CardData& SelectTakeOutCard(const game::CardList& takeoutCards,
                                    const game::CardList& fieldCards,
                                    const game::PileLists& getCardsList) const;
  game::CardData& SelectMatchingFieldCard(const game::CardList& matchingCards) const;
  bool CheckKoiKoi(const game::CardList& handCards, int totalPoint) const;

  engine::Ref<tween::OutsideTween> outside;
  engine::Ref<toolkit::Sprite> plate;
  engine::Ref<toolkit::Label> nameLabel, levelLabel;

  /// 0 for a man, 1 for a woman.
  int gender = 0;
  std::string playerName;
  PlayerLevel level = EASY_1;
  /// The number after "Lv.", which says nothing about `level`.
  int drawLevel = 1;

 private:
  void WhenStarted() override { LoadSaveData({}); }
  void Show();
  game::Opponent Mind() const;
};

}  // namespace scenes
