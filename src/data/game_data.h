#pragma once

#include <array>
#include <vector>

#include "base/ordered_map.h"
#include "data/data_manager.h"
#include "data/match_types.h"

namespace data {

/// What a snapshot of the match holds, with its defaults.
struct MatchSnapshot {
  using CardIndexs = std::vector<int>;
  /// One side's captures by card kind.
  using Piles = std::array<CardIndexs, kCardKindCount>;

  static constexpr int DEFAULT_GENDER = 0;
  static constexpr int DEFAULT_NAME_INDEX = 0;
  static constexpr PlayerLevel DEFAULT_LEVEL = EASY_1;
  static constexpr int DEFAULT_DRAW_LEVEL = 1;

  GameState gameState = GAME_STATE_INIT;
  /// After the end of a round, its winner.
  PlayerType currentPlayer = PLAYER_TYPE_SELF;
  int victoryChainNum = 0;
  int koikoiNum = 0;

  int playerInfoGender = DEFAULT_GENDER;
  int playerInfoNameIndex = DEFAULT_NAME_INDEX;
  PlayerLevel playerInfoLevel = DEFAULT_LEVEL;
  int playerInfoDrawLevel = DEFAULT_DRAW_LEVEL;

  CardIndexs handSelfCardIndexs;
  CardIndexs handEnemyCardIndexs;
  Piles getSelfCardIndexsList;
  Piles getEnemyCardIndexsList;
  CardIndexs deckCardIndexs;
  /// Only stored: the field is rebuilt from `fieldEmptyDataList`.
  CardIndexs fieldCardIndexs;
  /// Taken in this turn and not yet in a pile.
  CardIndexs fieldGetCardIndexs;
  /// From each occupied field slot to its card.
  base::OrderedMap<int, int> fieldEmptyDataList;
  /// The cards stacked under a month's lead card on the field.
  base::OrderedMap<Month, CardIndexs> dicMonthGroupCardDataIndex;
  /// The player's announced yaku with their card counts. Only stored.
  base::OrderedMap<WinningHandType, int> winningTypeValue;
  bool retryFlg = false;
};

/// The saved match. Cards are indices here; the conversions to and from the table's card objects
/// are free functions of src/game over these lists.
///
/// After a load every state, index, slot, month and opponent is in range, and from
/// `GAME_STATE_DEAL_WAIT` to `GAME_STATE_FINISH` the hands, piles, deck, slots, stacks and the
/// turn's captures together hold each card exactly once. A stored match that breaks this is
/// replaced by the defaults.
class KkGameData final : public LocalRecord, public MatchSnapshot {
 public:
  void OnSetDefault() override;
  void OnRead(base::ByteReader& reader, const std::string& readVersion) override;
  void OnWrite(base::ByteWriter& writer) const override;

 private:
  friend class KkDataManager;
  KkGameData();
};

}  // namespace data
