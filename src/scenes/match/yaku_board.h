#pragma once

#include <map>

#include "base/ordered_map.h"
#include "game/winning_hand_data.h"
#include "table/winning_hand_label.h"

namespace scenes {

/// How one side stands with the yaku: what it has announced, and the labels by its piles.
class YakuBoard {
 public:
  using Yaku = game::KkWinningHandData;

  /// Makes a hidden label for each yaku.
  void Init(data::PlayerType side, engine::Node& labelPanel, const engine::Template& labelPrefab);
  /// For a new round.
  void Reset();

  /// Looks for yaku in the side's piles and brings the labels up to date.
  void Show(const game::Piles& piles, bool effectFlg);
  /// Greys the labels of the yaku one card short that the other side's piles have spoilt.
  void MarkSpoilt(const game::Piles& otherPiles);
  /// The complete yaku that are new, or have gained points, since the last call.
  Yaku::List Announce();

  /// As last found, with those one card short.
  Yaku::List winningDataList;
  /// The card count of each yaku when it was last announced.
  base::OrderedMap<data::WinningHandType, int> winningTypeValue;

 private:
  using Column = std::vector<table::WinningHandLabel*>;

  void Place(const Column& column, int index) const;

  data::PlayerType playerType = data::PLAYER_TYPE_SELF;
  std::map<data::WinningHandType, engine::Ref<table::WinningHandLabel>> dicWinningLabelList;
};

}  // namespace scenes
