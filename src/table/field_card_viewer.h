#pragma once

#include <map>

#include "data/constants.h"
#include "data/game_data.h"
#include "engine/audio.h"
#include "game/card_data.h"
#include "table/game_input_manager.h"

namespace table {

/// The cards that lie face up in the middle of the table, in two rows of six slots and an overflow
/// row of five, and the strike of a card that is played onto them.
class FieldCardViewer final : public engine::Component {
 public:
  using CardData = game::CardData;
  using CardList = game::CardList;
  using TAKEOUT_TYPE = GameInputManager::TAKEOUT_TYPE;

  /// One slot.
  struct FieldEmptyData {
    /// An invisible card at the slot's place, which takes the touches while the slot is free.
    engine::Ref<CardData> fieldEmptyCard;
    /// Empty while the slot is free.
    engine::Ref<CardData> fieldCard;
  };

  static constexpr int kColumns = 6;
  static constexpr int kMainSlots = 2 * kColumns;
  static constexpr int kSlots = data::kFieldSlotCount;
  /// From one card of a month's stack to the next.
  static constexpr engine::Vec3 MONTH_GROUP_OFFSET{0, -6, 0};

  // Slots: field_card_viewer.cpp

  /// Empties the field. The first call makes the markers, which take up registry indices.
  void Init(const engine::Template& cardPrefab = CardData::Prefab);
  /// Into the slot given when it is free, else into the first free one; false on a full field.
  bool AddFieldCard(CardData& card, int targetIndex, bool moveTweenFlg);
  bool AddFieldCard(CardData& card, const FieldEmptyData* targetEmptyCard, bool moveTweenFlg);
  bool AddFieldCard(CardData& card, const CardData* targetEmptyCard, bool moveTweenFlg);
  /// True when the card held a slot.
  bool RemoveFieldCard(CardData& card);
  /// The slot of a marker, or for null the first free slot. Null when there is none.
  FieldEmptyData* GetFieldEmptyData(const CardData* card);
  /// Frees the slots of the turn's captures, once the piles have taken them.
  void ClearGetFieldCard();
  /// Moves overflow cards into free main slots, and raises the field when none is left over.
  void ArrangePreparation();
  /// From slot to card index.
  base::OrderedMap<int, int> GetFieldEmptySaveData() const;
  void SetFieldEmptySaveData(const base::OrderedMap<int, int>& saveData);
  void LoadSaveData(const data::KkGameData& gameData);

  // Stacks, matches and resting places: field_arrangement.cpp

  /// After the deal: tucks three cards of one month under the most valuable of them.
  void SetMonthSummaryCardData();
  /// Leaves only the places that the card may go to lit and touchable; counts its matches.
  int SetMatchingFieldCard(const CardData& card);
  void ClearMatchingFieldCard();
  CardList GetMatchingFieldCardList(const CardData& card) const;
  bool IsMatchingFieldCard(const CardData& card) const;
  /// One card with its stack, or all in turn, back into the slots.
  void ResetPosition(CardData& card);
  void ResetPosition();
  /// The resting look, and that of a dragged card. Null without `tweenFlg`.
  tween::MyTween* FieldCardNormal(CardData& cs, bool tweenFlg);
  tween::MyTween* FieldCardSelect(CardData& cs, bool tweenFlg);
  void ChangeHitEnableAll(bool state);
  void ChangeHitEnableField(bool state);
  void ChangeHitEnableFieldEmpty(bool state);

  // Plays: field_strike.cpp
  //
  // Each starts a strike, whose end is reported to the `GameEventManager`, or returns false and
  // changes nothing: when the card is not the selected hand card or the open deck card, when the
  // target is no field card of its month, or when a slot is taken or a match lies on the field.
  // A null slot marker means the first free slot.

  bool TakeOutHandCard2Field(CardData& card, CardData& targetCard, TAKEOUT_TYPE takeOutType,
                             bool winningFlg);
  bool TakeOutSwipeHandCard2Field(CardData& card, CardData& targetCard, engine::Vec3 swipeVec,
                                  bool winningFlg);
  bool TakeOutDeckCard2Field(CardData& card, CardData& targetCard, TAKEOUT_TYPE takeOutType,
                             bool winningFlg);
  bool TakeOutHandCard2FieldEmpty(CardData& card, CardData* targetCard, TAKEOUT_TYPE takeOutType);
  bool TakeOutSwipeHandCard2FieldEmpty(CardData& card, CardData* targetCard, engine::Vec3 swipeVec);
  bool TakeOutDeckCard2FieldEmpty(CardData& card, CardData* targetCard, TAKEOUT_TYPE takeOutType);

  /// What a winning strike shakes.
  engine::Ref<toolkit::Panel> parentPanel;
  engine::AudioClip takeOutSe, strongTakeOutSe;
  /// In the order of placing. Captured cards stay until `ClearGetFieldCard`.
  CardList fieldCards;
  /// The turn's captures with the cards that took them.
  CardList fieldGetCards;
  std::vector<FieldEmptyData> fieldEmptyDataList;
  /// The cards under each month's lead.
  std::map<game::KkCard::Month, CardList> dicMonthGroupCardData;

 private:
  /// The play under way; there is one at a time.
  struct Strike {
    /// What the card was when it was played.
    CardData::CardState cardState = CardData::CARD_STATE_NONE;
    TAKEOUT_TYPE takeOutType = GameInputManager::TAKEOUT_TYPE_AUTO;
    engine::Vec3 swipeVec{0};
    /// It completes a yaku.
    bool winningFlg = false;

    engine::Ref<CardData> card;
    /// The captured card, or a slot's marker.
    engine::Ref<CardData> targetCard;
    int endFixDepth = 0;
    /// The card lands this much short of its target and skids on.
    engine::Vec3 skid{0};
    float angle = 0;
  };

  static constexpr float kCardWidth =
      data::KkConstants::CARD_DEF_SCALE.x * CardData::scales[CardData::SCALE_S];
  static constexpr float kCardHeight =
      data::KkConstants::CARD_DEF_SCALE.y * CardData::scales[CardData::SCALE_S];
  /// How far the field makes way for its overflow row.
  static constexpr engine::Vec3 kLowering{0, -kCardHeight / 2, 0};

  void BuildSlots(const engine::Template& cardPrefab);
  /// -1 when it holds none.
  int SlotOf(const CardData& card) const;
  void SetLowered(bool lowered);
  void LoadStack(game::KkCard::Month month, const CardList& stack);

  void TuckUnder(const CardData& lead, CardData& card);
  const CardList& StackOf(const CardData& lead) const;
  void SetDarkWithStack(CardData& lead, bool dark) const;
  void ResetStack(int slot, float delay) const;
  void QueueRest(tween::MyTween& tween, int slot) const;

  bool TakeOut2Field(CardData& card, CardData& targetCard, const Strike& how);
  bool TakeOut2FieldEmpty(CardData& card, const CardData* targetCard, const Strike& how);
  void SetDataTakeOutCard2Field(CardData& card, CardData& targetCard);
  void TakeOutCardTween(CardData& card, CardData& targetCard, const Strike& how);
  void TakeOutCardTweenSelectScaleUpFunc();
  void TakeOutCardTweenSelectDragUpFunc();
  void TakeOutCardTweenSwipeUpFunc();
  void TakeOutCardTweenStrikeFunc();
  void TakeOutCardTweenDragStrikeFunc();
  void TakeOutCardTweenAutoStrikeFunc();
  void StrikeDown(float duration, tween::Easing scaleEasing);
  void Impact();
  void TakeOutCardTweenStrikeMoveFunc();
  void PushNeighbours(const CardList& cards, engine::Vec3 centre) const;
  void TakeOutCardTweenChangeStateFieldFunc();
  void TakeOutCardTweenChangeStateFieldEmptyFunc() const;
  void Shake();
  void ShakeFieldUp(engine::Vec3 initPos, int cnt);
  void ShakeFieldDown(engine::Vec3 initPos, int cnt);
  void ShakeFieldInit(engine::Vec3 initPos);

  int fieldDepthCnt = 0;
  bool fieldDownFlg = false;
  Strike strike;
};

}  // namespace table
