#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "game/card_effect.h"
#include "game/kk_card.h"
#include "toolkit/sprite.h"
#include "tween/my_tween.h"

namespace game {

class CardData;
using CardList = std::vector<engine::Ref<CardData>>;

/// The bands of draw depth on the table. A card's depth is its band plus its `fixDepth`.
enum DepthGroup : int {
  DEPTH_GROUP_DEAL_DECK = 0,
  DEPTH_GROUP_FIELD_EMPTY = 100,
  DEPTH_GROUP_FIELD_GROUP = 200,
  DEPTH_GROUP_FIELD = 300,
  DEPTH_GROUP_GET = 400,
  DEPTH_GROUP_HAND = 500,
  DEPTH_GROUP_DECK = 600,
  DEPTH_GROUP_GET_SCALE_UP = 700,
  DEPTH_GROUP_CARD_SELECT = 900,
};

/// One card as an object on the table, or the invisible marker of a field slot. Make one with
/// `Create`, then `Init` it.
class CardData final : public engine::Component {
 public:
  enum CardState : int {
    /// In flight, under a month's lead, or only on display.
    CARD_STATE_NONE,
    CARD_STATE_DECK,
    CARD_STATE_DECK_OPEN,
    CARD_STATE_FIELD,
    CARD_STATE_FIELD_GET,
    /// The marker of a free slot, and of an occupied one.
    CARD_STATE_FIELD_EMPTY_ON,
    CARD_STATE_FIELD_EMPTY_OFF,
    CARD_STATE_HAND_SELECT,
    CARD_STATE_SELF_HAND,
    CARD_STATE_ENEMY_HAND,
    CARD_STATE_SELF_GET,
    CARD_STATE_ENEMY_GET,
  };
  enum DrawScale : int { SCALE_LLL, SCALE_LL, SCALE_L, SCALE_M, SCALE_S, SCALE_SS, SCALE_SSS };

  static constexpr float scales[] = {2, 1.4f, 1.25f, 1.1f, 0.75f, 0.6f, 0.25f};
  static constexpr engine::Color DARK_COLOR{0.3f, 0.3f, 0.3f, 1};
  static constexpr char SP_NAME_REVERSE[] = "card_back";
  static constexpr char SP_NAME_EMPTY[] = "card_empty";

  /// The card template: a shadow, the face with its collider, and the highlight.
  static void Prefab(engine::Node& node);
  static CardData& Create(engine::Node& parent, const engine::Template& cardPrefab = Prefab);
  /// A factor of `scales` on all three axes.
  static engine::Vec3 ScaleOf(DrawScale size) { return engine::Vec3{scales[size]}; }

  /// Also gives it the normal size, makes it untouchable and registers it under the next index.
  void Init(std::optional<KkCard> card, CardState state, int baseDepth, int newFixDepth,
            bool reverse, engine::Vec3 pos);

  /// Throws for a marker, which has none.
  KkCard card() const { return _card.value(); }
  /// Shows the face, even on a card that lies face down.
  void SetCard(std::optional<KkCard> card);
  const std::string& spName() const { return _spName; }
  int depth() const { return sprite->depth; }
  /// The shadow stays right under the face and the highlight one above it.
  void SetDepth(int depth);
  /// The band's depth plus `fixDepth`.
  void SetDepthGroup(int baseDepth) { SetDepth(baseDepth + fixDepth); }
  bool reverse() const { return _reverse; }
  void SetReverse(bool reverse);
  void ChangeReverse() { SetReverse(!_reverse); }
  bool dark() const { return _dark; }
  /// Fades to the dimmed tint or back.
  void SetDark(bool dark);
  /// The switch of its collider.
  bool IsTouchable() const;
  void SetTouchable(bool touchable);

  /// With `tweenFlg` these ride on the tween that the card already has, without rewinding it, and
  /// return it; otherwise they act at once and return null.
  tween::MyTween* NormalScale(bool tweenFlg) { return ScaleTo(SCALE_M, tweenFlg); }
  tween::MyTween* SelectScale(bool tweenFlg) { return ScaleTo(SCALE_L, tweenFlg); }
  /// `adjustAngle` turns it the short way round.
  tween::MyTween& MoveAndRoll(engine::Vec3 targetPos, float targetAngle, float duration,
                              float delay, bool adjustAngle);
  /// 0 or 360, whichever a tween reaches sooner from the card's tilt.
  float UprightAngle() const { return GetNode().Angle() >= 180 ? 360 : 0; }

  bool IsCardMonthMatching(const CardData& targetCard) const {
    return card().month() == targetCard.card().month();
  }

  /// Null when no living card has that index.
  static CardData* GetCardInstance(int cardIndex);
  static void ResetCardInstance();

  static bool ContainsOnoMichikaze(const CardList& cards);
  static CardData* ContainsSakazuki(const CardList& cards);
  static int CountInoShikaChou(const CardList& cards);
  static std::string CardToSpName(std::optional<KkCard> card);

  engine::Ref<toolkit::Sprite> sprite;
  engine::Ref<CardEffect> cardEffect;
  /// Its place in the pile, fan or field where it lies.
  int fixDepth = 0;
  CardState cardState = CARD_STATE_DECK;
  int cardIndex = 0;

 private:
  tween::MyTween* ScaleTo(DrawScale size, bool tweenFlg);

  engine::Ref<toolkit::Sprite> shadow;
  std::optional<KkCard> _card;
  std::string _spName;
  bool _reverse = false;
  bool _dark = false;
};

/// What the card objects show, for the rules.
Cards CardsOf(const CardList& cards);
/// To and from the registry indices that a snapshot stores. Unknown indices are left out.
std::vector<int> IndicesOf(const CardList& cards);
CardList CardsAt(const std::vector<int>& cardIndices);

}  // namespace game
