#include "table/card_views_layout.h"

#include "table/drag_sp_animation.h"
#include "toolkit/build.h"

namespace table {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using game::CardData;

constexpr Vec3 kOwnHandPlace{0, -338, 0}, kEnemyHandPlace{50, 396, 0};
/// Nothing is read from the opponent's hand, so it is small enough to fit beside the name plate.
constexpr float kEnemyHandScale = 0.55f;
constexpr Vec3 kOwnPilesPlace{-256, -190, 0}, kEnemyPilesPlace{256, 260, 0};

/// The edges of lower cards and one shadow, which give the deck its thickness.
void AddDeckBody(Node& deck) {
  constexpr int kLayers = 3;
  static constexpr Vec2 kLayerStep{1.4f, -2.6f};
  Node& body = deck.AddChild("Body");
  body.scale = CardData::ScaleOf(CardData::SCALE_S);
  const auto addLayer = [&body](std::string_view sprite, int layer) {
    toolkit::AddSprite(body, "Layer",
                       {.atlas = "Game",
                        .sprite = sprite,
                        .at = kLayerStep * static_cast<float>(layer),
                        .depth = game::DEPTH_GROUP_DEAL_DECK - layer});
  };
  for (int layer = 1; layer <= kLayers; ++layer) addLayer(CardData::SP_NAME_REVERSE, layer);
  addLayer("card_shadow", kLayers + 1);
}

}  // namespace

FieldCardViewer& AddFieldView(toolkit::Panel& table) {
  auto& field = table.GetNode().AddChild("Field").Add<FieldCardViewer>();
  field.parentPanel = table;
  field.takeOutSe = {"Sounds/Se/se_strike"};
  field.strongTakeOutSe = {"Sounds/Se/se_strike_strong"};
  return field;
}

DeckCardViewer& AddDeckView(toolkit::Panel& table) {
  auto& deck = table.GetNode().AddChild("Deck").Add<DeckCardViewer>();
  AddDeckBody(deck.GetNode());
  deck.tapSprite =
      toolkit::AddSprite(
          deck.GetNode(), "Tap",
          {.atlas = "Table", .sprite = "deck_tap", .depth = game::DEPTH_GROUP_GET_SCALE_UP - 1})
          .GetNode();
  deck.tapSprite->SetActive(false);
  deck.tapSprite->Add<DragSpAnimation>();
  return deck;
}

HandCardViewer& AddHandView(toolkit::Panel& table, data::PlayerType side) {
  if (side == data::PLAYER_TYPE_ENEMY) {
    Node& node = table.GetNode().AddChild("EnemyHand", kEnemyHandPlace);
    node.scale = Vec3{kEnemyHandScale};
    node.SetAngle(180);
    return node.Add<HandCardViewer>();
  }
  // A wide, flat fan shows more of each card and keeps the outer ones clear of the take-out strip.
  auto& hand = table.GetNode().AddChild("SelfHand", kOwnHandPlace).Add<HandCardViewer>();
  hand.handCardWidthMax = 440;
  hand.handCardOriginR = 1400;
  hand.handCardAngleMax = 18;
  hand.handCardAnglePitch = 4;
  return hand;
}

GetCardViewer& AddPilesView(toolkit::Panel& table, data::PlayerType side) {
  const bool own = side == data::PLAYER_TYPE_SELF;
  Node& node = table.GetNode().AddChild(own ? "SelfPiles" : "EnemyPiles",
                                        own ? kOwnPilesPlace : kEnemyPilesPlace);
  node.SetAngle(own ? 0 : 180);
  return node.Add<GetCardViewer>();
}

}  // namespace table
