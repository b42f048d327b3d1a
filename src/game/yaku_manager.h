#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/kk_card.h"

namespace game {

/// The yaku as the player reads them in the yaku list. Scoring is `KkWinningHandData`'s.
class YakuManager {
 public:
  /// Its last two values differ from `WinningHandType`'s: never cast between them.
  enum YakuType : int {
    GO_KOU,
    SHI_KOU,
    AME_SHI_KOU,
    SAN_KOU,
    INO_SHIKA_CHOU,
    AKA_AO_TAN,
    AKA_TAN,
    AO_TAN,
    TANE,
    TAN,
    KASU,
    HANA_MI,
    TUKI_MI,
    KUTTUKI,
    TE_SHI,
  };

  struct YakuDataInfo {
    YakuType yakuType;
    std::string name;
    /// The number of cards that it needs.
    int successNum;
    int point;
    /// Each further card adds a point.
    bool canAddPoint;
    int labelPosIndex;
    /// The cards that can form it, the best examples first.
    Cards cards;
    /// The cards that it cannot do without.
    Cards indisCards;
    std::string description;
  };

  /// Every yaku, in type order.
  static const std::vector<YakuDataInfo>& YAKU_DATA_INFO();
  static const YakuDataInfo& GetYakuDataInfo(YakuType type) { return YAKU_DATA_INFO().at(type); }
  /// The kind of card that adds points to the yaku; empty when none does.
  static std::string_view YAKU_UNIT_NAME(YakuType type);
};

}  // namespace game
