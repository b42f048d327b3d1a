#pragma once

#include "data/match_types.h"
#include "engine/input.h"
#include "game/card_data.h"

namespace table {

/// Decides what a touch means on the table, and passes that and the messages of the scene's buttons
/// ("OnButtonKoikoi" and so on, sent to its node) to the match. It moves no card itself.
class GameInputManager final : public engine::Component {
 public:
  using CardData = game::CardData;

  enum TAKEOUT_TYPE : int {
    /// Selected, then a target or the take-out button was tapped.
    TAKEOUT_TYPE_SELECT,
    TAKEOUT_TYPE_DRAG,
    TAKEOUT_TYPE_SWIPE,
    /// Played by the match itself, without a lift.
    TAKEOUT_TYPE_AUTO,
  };

  class InputEventListener {
   public:
    virtual void OnInputEventHandCardSelect(CardData& card) = 0;
    virtual void OnInputEventHandCardSelectCancel() = 0;
    /// A card other than the selected hand card was let go without a play.
    virtual void OnInputEventSelectCancel(CardData& card) = 0;
    /// The selected hand card was let go without a play.
    virtual void OnInputEventHandCardResetposition(CardData& card) = 0;
    /// For a swipe and the take-out button the target is the card itself.
    virtual void OnInputEventTakeOutCard(CardData& card, CardData& targetCard,
                                         TAKEOUT_TYPE takeOutType) = 0;
    virtual void OnInputEventOpenDeck() = 0;
    virtual void OnInputEventFieldCardResetposition(CardData& card) = 0;
    virtual void OnInputEventGetCardScaleUp(data::PlayerType playerType, CardData& card) = 0;
    virtual void OnInputEventGetCardScaleBack() = 0;
    virtual void OnInputEventStartDrag(CardData& card) = 0;
    /// The finger's place in the space of the card's parent.
    virtual void OnInputEventDragMoveCard(CardData& card, engine::Vec3 targetPos) = 0;
    virtual void OnInputEventEndDrag(CardData& card) = 0;
    /// The card that a tap on the field would play, or null.
    virtual CardData* GetSelectCard() = 0;

    virtual void OnInputButtonKoikoi() = 0;
    virtual void OnInputButtonNoneKoikoi() = 0;
    virtual void OnInputButtonFieldCheck() = 0;
    virtual void OnInputButtonTitle() = 0;
    virtual void OnInputButtonTitleRankC() = 0;
    virtual void OnInputButtonLoseTitle() = 0;
    virtual void OnInputButtonGame() = 0;
    virtual void OnInputButtonRetry() = 0;
    virtual void OnInputButtonLoseRetry() = 0;
    virtual void OnInputButtonGacha() = 0;
    virtual void OnInputButtonVictoryChain() = 0;
    virtual void OnInputButtonCollection() = 0;
    virtual void OnInputButtonPause() = 0;
    virtual void OnInputButtonPauseOk() = 0;
    virtual void OnInputButtonPauseCancel() = 0;
    virtual void OnInputPresentTouch() = 0;
    virtual void OnInputPresentFade() = 0;
    virtual void OnInputArtSelect() = 0;
    virtual void OnInputDetail() = 0;
    virtual void OnInputDetailBack() = 0;
    virtual void OnInputLine() = 0;
    virtual void OnInputTwitter() = 0;
    virtual void OnInputFb() = 0;
    virtual void OnInputTubuyakiCancel() = 0;

   protected:
    ~InputEventListener() = default;
  };

  /// How far a hand card must be pushed up to count as swiped.
  static constexpr float NONE_TAKEOUT_VALUE = 100;

  GameInputManager();

  /// True while the selected hand card is held high enough for a swipe.
  bool IsTakeOutAria() const;
  /// The frontmost touchable card under a pixel, or null.
  static CardData* GetHit(engine::Vec2 position);

  void OnFingerDown(const engine::Finger& finger);
  void OnFingerMove(const engine::Finger& finger);
  void OnFingerUp(const engine::Finger& finger);
  /// Lets go of the touched card when the finger is in the take-out strip with a card selected.
  void OnCardDown(CardData& cardData);

  /// Lives on the same node.
  InputEventListener* listener = nullptr;
  /// The gate for the finger. Buttons are not gated.
  bool execFlg = false;
  /// The speed of a swipe, valid during its `OnInputEventTakeOutCard`.
  engine::Vec3 dragReleaseVec{0};

 private:
  void WhenCreated() override;
  void OnButtonSelectTakeOut();
  void OnButtonSelectCancel();

  bool IsOpen() const { return listener && execFlg; }
  bool IsMeantForSelectButtons(engine::Vec2 position) const;
  void Touch(CardData& card);
  void Drag(engine::Vec2 position);
  void SwitchPile(CardData* hit);
  void ZoomPile(CardData& card);
  void Release(CardData& card, CardData* hit);
  void ReleaseHandCard(CardData& card);
  void ForgetCard();
  void EndTouch();

  bool dragMode = false;
  /// The card that the finger went down on.
  engine::Ref<CardData> selectCard;
  float prevHitCardPosY = 0;
  engine::Vec3 dragPrevPos{0}, dragVec{0}, dragPrevVec{0};
};

}  // namespace table
