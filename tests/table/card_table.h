/*
 * Puts the card views on a table without a match around them and records what they and the input
 * say. The fixture launches a scene of its own, `Lay` builds the views in it, and `Open` then
 * fills the deck and makes the fixture the listener of both relays. A test deals cards, touches
 * them and compares the lines from `Heard`. The recorder also plays the match's part in selecting
 * and dragging, because the input asks it for the selected card and leaves moving a dragged card
 * to it.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scenes.h"
#include "support/journey.h"
#include "table/card_views_layout.h"
#include "table/game_event_manager.h"
#include "toolkit/build.h"

namespace table {

using Lines = std::vector<std::string>;

/// Writes down what both relays say, naming cards by their nodes.
class Recorder : public GameEventManager::GameEventListener,
                 public GameInputManager::InputEventListener {
 public:
  using CardData = game::CardData;

  // Empties the record as well, so each call gives only what came since the last one.
  Lines Heard() { return std::exchange(heard, {}); }

  /// What `GetSelectCard` answers. Touching a hand card selects it.
  CardData* selected = nullptr;
  engine::Ref<GameInputManager> input;
  // The release vector of the latest card taken out, copied as the event arrives.
  engine::Vec3 swipe{0};
  Lines heard;

 private:
  void Note(const std::string& what, const CardData& card) {
    heard.push_back(what + " " + card.GetNode().name);
  }

  void OnGameEventOpenDeckEnd(CardData& card) override { Note("OpenDeckEnd", card); }
  // Heard but not written down, so expected lines need not count the switches of the input.
  void OnGameEventInputExecFlg(bool) override {}

  void OnInputEventHandCardSelect(CardData& card) override {
    Note("Select", card);
    // The state and `selected` change together here. The cancel handlers only write a line and
    // leave both as they are.
    card.cardState = CardData::CARD_STATE_HAND_SELECT;
    selected = &card;
  }
  void OnInputEventSelectCancel(CardData& card) override { Note("Cancel", card); }
  void OnInputEventHandCardResetposition(CardData& card) override { Note("PutBack", card); }
  void OnInputEventTakeOutCard(CardData& card, CardData& target,
                               GameInputManager::TAKEOUT_TYPE type) override {
    // Indexed by the take-out type, so the order must follow its enumerators. Type 1 with card A
    // on card B is noted as "Drop A B".
    constexpr const char* kTypes[] = {"Tap ", "Drop ", "Swipe ", "Auto "};
    Note(kTypes[type] + card.GetNode().name, target);
    swipe = input->dragReleaseVec;
  }
  void OnInputEventFieldCardResetposition(CardData& card) override { Note("Tidy", card); }
  void OnInputEventGetCardScaleUp(data::PlayerType side, CardData& card) override {
    Note(side == data::PLAYER_TYPE_SELF ? "ZoomSelf" : "ZoomEnemy", card);
  }
  void OnInputEventStartDrag(CardData& card) override {
    Note("StartDrag", card);
    // The dragged card lies under the finger. While it is untouchable, a hit test can find the
    // card or slot below; the end of the drag restores it.
    card.SetTouchable(false);
  }
  void OnInputEventDragMoveCard(CardData& card, engine::Vec3 to) override {
    card.GetNode().position = to;
  }
  void OnInputEventEndDrag(CardData& card) override {
    Note("EndDrag", card);
    card.SetTouchable(true);
  }
  CardData* GetSelectCard() override { return selected; }

  // clang-format off
#define NOTE(prefix, name) void prefix##name() override { heard.push_back(#name); }
  // Each entry overrides the handler whose name is both parts joined, and records the second part
  // alone: `OnGameEventDeal` writes "Deal". Thanks to `override`, a misspelt entry does not
  // compile.
  NOTE(OnGameEvent, AllCard2Deck) NOTE(OnGameEvent, Deal) NOTE(OnGameEvent, OpenDeckStart)
  NOTE(OnGameEvent, GetFieldGetCard) NOTE(OnGameEvent, CheckWiningHand)
  NOTE(OnGameEvent, NextPlayer)
  NOTE(OnInputEvent, HandCardSelectCancel) NOTE(OnInputEvent, OpenDeck)
  NOTE(OnInputEvent, GetCardScaleBack)
  NOTE(OnInputButton, Koikoi) NOTE(OnInputButton, NoneKoikoi) NOTE(OnInputButton, FieldCheck)
  NOTE(OnInputButton, Title) NOTE(OnInputButton, TitleRankC) NOTE(OnInputButton, LoseTitle)
  NOTE(OnInputButton, Game) NOTE(OnInputButton, Retry) NOTE(OnInputButton, LoseRetry)
  NOTE(OnInputButton, Gacha) NOTE(OnInputButton, VictoryChain) NOTE(OnInputButton, Collection)
  NOTE(OnInputButton, Pause) NOTE(OnInputButton, PauseOk) NOTE(OnInputButton, PauseCancel)
  NOTE(OnInput, PresentTouch) NOTE(OnInput, PresentFade) NOTE(OnInput, ArtSelect)
  NOTE(OnInput, Detail) NOTE(OnInput, DetailBack) NOTE(OnInput, Line) NOTE(OnInput, Twitter)
  NOTE(OnInput, Fb) NOTE(OnInput, TubuyakiCancel)
#undef NOTE
  // clang-format on
};

/// The six card views with the 48 cards in the deck, and both relays heard by the test.
/// Cards are given by index: month times four plus the place in the month, both from 0.
class CardTable : public support::Journey, public Recorder {
 protected:
  using Indices = std::vector<int>;

  // The options must be set before `Open`, which launches with them.
  CardTable() {
    options.firstScene = "Cards";
    options.beforeFirstScene = [this] {
      engine::RegisterScene("Cards", [this](engine::Node& root) { Lay(root); });
    };
    Open();
  }

  /// Launches with an untouched table.
  void Open() {
    Launch();
    // The views exist only after the launch, since `Lay` fills these references while the scene is
    // built.
    hand->Init(data::PLAYER_TYPE_SELF);
    enemyHand->Init(data::PLAYER_TYPE_ENEMY);
    field->Init();
    piles->Init(data::PLAYER_TYPE_SELF);
    enemyPiles->Init(data::PLAYER_TYPE_ENEMY);
    // Forgets the cards of an earlier launch before new ones are made, so that `Card` finds those
    // on the present table.
    CardData::ResetCardInstance();
    for (int index = 0; index < game::KkCard::kCount; ++index) {
      CardData& card = CardData::Create(deck->GetNode());
      card.Init(game::KkCard::At(index), CardData::CARD_STATE_DECK, 0, 0, true, {});
      deck->AddCard(card, false, 0, 0);
    }
    GameEventManager::instance().listener = this;
    input->listener = this;
    // No match controller runs in this scene to open the input, so the fixture does it.
    input->execFlg = true;
  }

  static CardData& Card(int index) { return *CardData::GetCardInstance(index); }
  // Relative to the card's parent, while `OnScreen` gives the place in the world.
  static engine::Vec2 Place(int index) { return Card(index).GetNode().position; }
  static engine::Vec2 OnScreen(const CardData& card) { return card.GetNode().WorldPosition(); }
  static engine::Vec2 OnScreen(int index) { return OnScreen(Card(index)); }
  static float Tilt(int index) { return engine::DeltaAngle(0, Card(index).GetNode().Angle()); }
  static float Size(int index) { return Card(index).GetNode().scale.x; }
  CardData& Marker(int slot) { return *field->fieldEmptyDataList[slot].fieldEmptyCard; }

  /// Takes the cards out of the deck.
  game::CardList Draw(const Indices& indices) {
    // A card has to leave the deck before another view takes it, or two views would hold it.
    for (const int index : indices) deck->RemoveCard(Card(index));
    return game::CardsAt(indices);
  }
  void DealHand(HandCardViewer& to, const Indices& indices) {
    for (const auto& card : Draw(indices)) to.AddCard(*card, true);
    Settle();
  }
  /// Into the free slots from `slot` on.
  void DealField(const Indices& indices, int slot = 0) {
    // Cards go to consecutive slots: indices 0 and 4 from slot 2 on land in slots 2 and 3.
    // Occupied slots are not skipped, so the caller must choose a free run.
    for (const auto& card : Draw(indices)) field->AddFieldCard(*card, slot++, true);
    Settle();
  }
  // Gives the glides time to end, so that places can be compared afterwards.
  void Settle() { game->Wait(1.5f); }

  engine::Ref<toolkit::Panel> panel;
  engine::Ref<DeckCardViewer> deck;
  engine::Ref<FieldCardViewer> field;
  engine::Ref<HandCardViewer> hand, enemyHand;
  engine::Ref<GetCardViewer> piles, enemyPiles;

 private:
  // Runs again with each launch and points the references at the new views.
  void Lay(engine::Node& root) {
    toolkit::AddSprite(root, "Felt", {.atlas = "Backgrounds", .sprite = "felt"});
    panel = toolkit::AddPanel(root, "Table", 1);
    deck = AddDeckView(*panel);
    deck->GetNode().position = {-240, 35, 0};
    field = AddFieldView(*panel);
    field->GetNode().position = {50, 35, 0};
    hand = AddHandView(*panel, data::PLAYER_TYPE_SELF);
    enemyHand = AddHandView(*panel, data::PLAYER_TYPE_ENEMY);
    piles = AddPilesView(*panel, data::PLAYER_TYPE_SELF);
    enemyPiles = AddPilesView(*panel, data::PLAYER_TYPE_ENEMY);
    input = root.AddChild("Input").Add<GameInputManager>();
  }
};

/// Within what the easings leave of a glide across the table.
MATCHER_P2(At, x, y, "") {
  *result_listener << "is (" << arg.x << ", " << arg.y << ")";
  // Each axis is judged alone and must be less than 0.8 off: for x = 100, 100.5 passes and 101
  // does not.
  return std::abs(arg.x - x) < 0.8f && std::abs(arg.y - y) < 0.8f;
}

}  // namespace table
