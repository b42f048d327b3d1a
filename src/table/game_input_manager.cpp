/*
 * Turns finger gestures and button messages into calls on one listener, which acts on them. The
 * card found when the finger goes down stays in selectCard until the touch ends, and its cardState
 * decides whether the touch becomes a selection, a drag, a pile zoom or a play. The state is read
 * afresh at each step, so a change the listener makes during one call steers the next. The private
 * touch helpers use the listener without a test, so IsOpen has to be checked before they run.
 * Lifting the finger ends in EndTouch, which clears the state shared by the three finger handlers.
 */
#include "table/game_input_manager.h"

#include "data/option_data.h"
#include "data/utility.h"
#include "engine/screen.h"
#include "toolkit/button.h"

namespace table {
namespace {

using engine::Vec2;
using engine::Vec3;
using game::CardData;
using Listener = GameInputManager::InputEventListener;
using enum CardData::CardState;

struct ButtonRoute {
  const char* message;
  // A pointer to a virtual method, so calling through it runs the override of the actual listener.
  void (Listener::*operation)();
  /// The button is switched off first, so that it cannot be pressed twice.
  bool once = false;
};

// The method cannot be derived from the message: some names lose "Button" on the way, as
// OnButtonPresentTouch does in OnInputPresentTouch. A new button needs its own entry here.
constexpr ButtonRoute kButtonRoutes[] = {
    {"OnButtonKoikoi", &Listener::OnInputButtonKoikoi},
    {"OnButtonNoneKoikoi", &Listener::OnInputButtonNoneKoikoi},
    {"OnButtonFieldCheck", &Listener::OnInputButtonFieldCheck},
    {"OnButtonTitle", &Listener::OnInputButtonTitle, true},
    {"OnButtonTitleRankC", &Listener::OnInputButtonTitleRankC, true},
    {"OnButtonLoseTitle", &Listener::OnInputButtonLoseTitle, true},
    {"OnButtonGame", &Listener::OnInputButtonGame, true},
    {"OnButtonRetry", &Listener::OnInputButtonRetry},
    {"OnButtonLoseRetry", &Listener::OnInputButtonLoseRetry},
    {"OnButtonGacha", &Listener::OnInputButtonGacha, true},
    {"OnButtonVictoryChain", &Listener::OnInputButtonVictoryChain},
    {"OnButtonCollection", &Listener::OnInputButtonCollection, true},
    {"OnButtonPause", &Listener::OnInputButtonPause},
    {"OnButtonPauseOk", &Listener::OnInputButtonPauseOk, true},
    {"OnButtonPauseCancel", &Listener::OnInputButtonPauseCancel},
    {"OnButtonPresentTouch", &Listener::OnInputPresentTouch},
    {"OnButtonPresentFade", &Listener::OnInputPresentFade},
    {"OnButtonArtSelect", &Listener::OnInputArtSelect},
    {"OnButtonDetail", &Listener::OnInputDetail},
    {"OnButtonDetailBack", &Listener::OnInputDetailBack},
    {"OnButtonLine", &Listener::OnInputLine},
    {"OnButtonTwitter", &Listener::OnInputTwitter},
    {"OnButtonFb", &Listener::OnInputFb},
    {"OnButtonTubuyakiCancel", &Listener::OnInputTubuyakiCancel},
};

/// The take-out strip is measured in an area of this size, as wide as the screen and centred on it.
constexpr Vec2 kStripArea{640, 960};
constexpr float kStripLeft = 60, kStripRight = 580, kStripTop = 110;

// Scales the position so that the screen is 640 wide, then shifts y so that the 960 high area sits
// in the middle. On a screen of 1280 by 2560 the scale is 0.5 and the shift (960 - 1280) / 2 =
// -160, so the strip covers x from 120 to 1160 and y below 540 in pixels. The limits themselves
// lie outside the strip.
bool IsInTakeOutStrip(Vec2 position) {
  const engine::Screen& screen = engine::Screen::Current();
  const float scale = kStripArea.x / screen.width;
  const float x = position.x * scale;
  const float y = position.y * scale + (kStripArea.y - scale * screen.height) / 2;
  return kStripLeft < x && x < kStripRight && y < kStripTop;
}

bool IsOnButton(Vec2 position) {
  const engine::Node* nearest = data::Utility::PickupGameObject(position);
  return nearest && nearest->Get<toolkit::Button>();
}

// Null counts as being in no state, which lets callers pass the result of GetHit or GetSelectCard
// untested.
bool Is(const CardData* card, CardData::CardState state) {
  return card && card->cardState == state;
}

bool IsCaptured(const CardData* card) {
  return Is(card, CARD_STATE_SELF_GET) || Is(card, CARD_STATE_ENEMY_GET);
}

bool IsTarget(const CardData* card) {
  return Is(card, CARD_STATE_FIELD) || Is(card, CARD_STATE_FIELD_EMPTY_ON);
}

bool IsPileZoomOn() {
  return data::KkDataManager::instance().optionData().IsOn(data::KkOptionData::GET_CHECK);
}

}  // namespace

GameInputManager::GameInputManager() {
  for (const ButtonRoute& route : kButtonRoutes) {
    // The listener is looked up when the message arrives, because it is still null while the
    // constructor runs.
    Receive(route.message, [this, route](const engine::Message& message) {
      // A message without a sender, or from a node without an ImageButton, still reaches the
      // listener.
      if (route.once && message.sender) {
        if (auto* button = message.sender->Get<toolkit::ImageButton>()) button->SetClickable(false);
      }
      if (listener) (listener->*route.operation)();
    });
  }
  Receive("OnButtonSelectTakeOut", &GameInputManager::OnButtonSelectTakeOut);
  Receive("OnButtonSelectCancel", &GameInputManager::OnButtonSelectCancel);
}

void GameInputManager::WhenCreated() {
  auto& gestures = GetNode().Add<engine::Gestures>();
  gestures.onDown = [this](const engine::Finger& finger) { OnFingerDown(finger); };
  gestures.onMove = [this](const engine::Finger& finger) { OnFingerMove(finger); };
  gestures.onUp = [this](const engine::Finger& finger) { OnFingerUp(finger); };
}

void GameInputManager::OnButtonSelectTakeOut() {
  if (CardData* card = listener ? listener->GetSelectCard() : nullptr) {
    listener->OnInputEventTakeOutCard(*card, *card, TAKEOUT_TYPE_SELECT);
  }
}

void GameInputManager::OnButtonSelectCancel() {
  if (listener && listener->GetSelectCard()) listener->OnInputEventHandCardSelectCancel();
}

// The lift is measured from the height that Touch recorded. A card touched at y -300 has to be
// above -200 to qualify; exactly -200 is not enough.
bool GameInputManager::IsTakeOutAria() const {
  return Is(selectCard.Get(), CARD_STATE_HAND_SELECT) &&
         selectCard->GetNode().position.y - prevHitCardPosY > NONE_TAKEOUT_VALUE;
}

CardData* GameInputManager::GetHit(Vec2 position) {
  // The sprite that is hit is a child of the node that carries the CardData, hence the step up to
  // the parent.
  const engine::Node* sprite = data::Utility::PickupWidget(position);
  return sprite ? sprite->Parent()->Get<CardData>() : nullptr;
}

bool GameInputManager::IsMeantForSelectButtons(Vec2 position) const {
  return Is(listener->GetSelectCard(), CARD_STATE_HAND_SELECT) && IsInTakeOutStrip(position);
}

void GameInputManager::OnCardDown(CardData& /*cardData*/) {
  if (!IsOpen()) return EndTouch();
  // The event brings just the card, so the position comes from the current input.
  if (IsMeantForSelectButtons(engine::Input::Current().GetFinger().position)) ForgetCard();
}

void GameInputManager::OnFingerDown(const engine::Finger& finger) {
  if (!IsOpen()) return EndTouch();
  // With no card remembered, the later move and up events have nothing to act on and the touch is
  // left to the button.
  if (IsMeantForSelectButtons(finger.position) || IsOnButton(finger.position)) return ForgetCard();
  if (selectCard) return;  // a second finger
  // Zero stays in place unless Touch meets a card in the player's hand and records its height.
  prevHitCardPosY = 0;
  if (CardData* hit = GetHit(finger.position)) Touch(*hit);
}

void GameInputManager::Touch(CardData& card) {
  if (card.cardState == CARD_STATE_FIELD) {
    // While a card is selected, a touch on the field may be a play, which Release decides when the
    // finger lifts.
    if (!listener->GetSelectCard()) listener->OnInputEventFieldCardResetposition(card);
  } else if (card.cardState == CARD_STATE_SELF_HAND) {
    // Read before the listener is told, since the listener may move the card in response.
    prevHitCardPosY = card.GetNode().position.y;
    listener->OnInputEventHandCardSelect(card);
  } else if (IsCaptured(&card) && IsPileZoomOn()) {
    ZoomPile(card);
  }
  // Cards that caused no call above are remembered too; a deck card, for one, is needed by Release
  // to open the deck.
  selectCard = card;
}

// The order of the tests matters: a running drag goes first, and captured cards leave before the
// drag test, so they switch the zoom and are not dragged. The move that starts a drag does not
// shift the card yet; the next one does.
void GameInputManager::OnFingerMove(const engine::Finger& finger) {
  if (!IsOpen()) return EndTouch();
  if (!selectCard) return;
  if (dragMode) return Drag(finger.position);
  if (IsCaptured(selectCard.Get())) return SwitchPile(GetHit(finger.position));

  const CardData::CardState state = selectCard->cardState;
  // A hand card can be dragged once its state is CARD_STATE_HAND_SELECT. One still in
  // CARD_STATE_SELF_HAND stays where it is.
  if (state == CARD_STATE_HAND_SELECT || state == CARD_STATE_ENEMY_HAND ||
      state == CARD_STATE_DECK_OPEN || (state == CARD_STATE_FIELD && !listener->GetSelectCard())) {
    listener->OnInputEventStartDrag(*selectCard);
    dragMode = true;
  }
}

void GameInputManager::Drag(Vec2 position) {
  const engine::Node& node = selectCard->GetNode();
  const Vec3 place = node.Parent()->WorldToLocal({engine::Screen::Current().ToWorld(position), 0});
  listener->OnInputEventDragMoveCard(*selectCard, place);
  // Keeps the last two steps. If the finger passes the heights 10, 40 and 45, dragVec ends as 5
  // and dragPrevVec as 30, and a swipe then takes the 30.
  dragPrevVec = dragVec;
  // A zero dragPrevPos marks the first step of a drag, which is measured from the card's own
  // position instead.
  dragVec = place - (dragPrevPos == Vec3{0} ? node.position : dragPrevPos);
  dragPrevPos = place;
}

void GameInputManager::SwitchPile(CardData* hit) {
  if (!IsCaptured(hit) || !IsPileZoomOn()) return;
  if (hit->card().cardType() == selectCard->card().cardType()) return;
  // The new card becomes the touched one, so the next move is compared with its type and the zoom
  // is not restarted while the finger stays on that type.
  selectCard = hit;
  listener->OnInputEventGetCardScaleBack();
  ZoomPile(*hit);
}

void GameInputManager::ZoomPile(CardData& card) {
  // Both callers have checked IsCaptured, so a card that is not the player's own is the
  // opponent's.
  const bool own = card.cardState == CARD_STATE_SELF_GET;
  listener->OnInputEventGetCardScaleUp(own ? data::PLAYER_TYPE_SELF : data::PLAYER_TYPE_ENEMY,
                                       card);
}

void GameInputManager::OnFingerUp(const engine::Finger& finger) {
  // Release comes before EndTouch, which wipes the card, its starting height and the drag steps
  // that Release needs.
  if (IsOpen() && selectCard) Release(*selectCard, GetHit(finger.position));
  EndTouch();
}

// A selected hand card is played on the field card beneath it, or handed to ReleaseHandCard. With
// another card touched, a target under the finger receives whatever card the listener has
// selected: a hand card selected earlier is thus played by tapping a field card.
void GameInputManager::Release(CardData& card, CardData* hit) {
  if (IsCaptured(&card) && IsPileZoomOn()) listener->OnInputEventGetCardScaleBack();

  if (card.cardState == CARD_STATE_HAND_SELECT) {
    if (!IsTarget(hit)) return ReleaseHandCard(card);
    listener->OnInputEventTakeOutCard(card, *hit, TAKEOUT_TYPE_DRAG);
  } else if (IsTarget(hit)) {
    CardData* selected = listener->GetSelectCard();
    // With no suitable card selected, a release over a target passes without a call.
    if (Is(selected, CARD_STATE_DECK_OPEN) || Is(selected, CARD_STATE_HAND_SELECT)) {
      listener->OnInputEventTakeOutCard(*selected, *hit, TAKEOUT_TYPE_SELECT);
    }
  } else if (card.cardState == CARD_STATE_DECK && Is(hit, CARD_STATE_DECK)) {
    // The finger must come up on a deck card as well; sliding off the deck ends in a cancel.
    listener->OnInputEventOpenDeck();
  } else if (IsCaptured(&card) && !hit) {
    listener->OnInputEventGetCardScaleBack();
  } else {
    listener->OnInputEventSelectCancel(card);
  }
}

void GameInputManager::ReleaseHandCard(CardData& card) {
  // IsTakeOutAria looks at selectCard, which is still this card because EndTouch has not run yet.
  if (!IsTakeOutAria()) return listener->OnInputEventHandCardResetposition(card);
  // The step before the last, because a finger slows down as it lifts.
  dragReleaseVec = dragPrevVec;
  listener->OnInputEventTakeOutCard(card, card, TAKEOUT_TYPE_SWIPE);
}

void GameInputManager::ForgetCard() {
  selectCard = nullptr;
  prevHitCardPosY = 0;
}

// A drag is ended even behind a closed gate: its card cannot be touched again until it is.
void GameInputManager::EndTouch() {
  // The flag falls before the listener is told, so a drag is ended once even though EndTouch runs
  // again on each event behind a closed gate.
  if (std::exchange(dragMode, false) && selectCard && listener) {
    listener->OnInputEventEndDrag(*selectCard);
  }
  ForgetCard();
  dragPrevPos = dragVec = dragPrevVec = dragReleaseVec = Vec3{0};
}

}  // namespace table
