#include "table/card_views_layout.h"

#include "table/drag_sp_animation.h"
#include "ui/theme.h"

namespace table {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using game::CardData;

constexpr Vec3 kOwnHandPlace{0, -322, 0}, kEnemyHandPlace{12, 344, 0};
/// Nothing is read from the opponent's hand, so it is small enough to fit under the name plate.
constexpr float kEnemyHandScale = 0.46f;
constexpr Vec3 kOwnPilesPlace{-256, -168, 0}, kEnemyPilesPlace{256, 236, 0};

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

/// A hollow in the felt for each kind. Its name lies where the first card will cover it.
void AddPileWells(Node& piles) {
  constexpr const char* kKindNames[] = {"光", "タネ", "タン", "カス"};
  constexpr Vec2 kSize{142, 112}, kOffset{36, 0};
  constexpr int kDepth = -10;
  for (int kind = 0; kind < game::KkCard::kTypes; ++kind) {
    const Vec2 first{GetCardViewer::BASE_POS_X[kind], 0};
    toolkit::AddSprite(piles, "Well",
                       {.atlas = "Table",
                        .sprite = "pile_well",
                        .at = first + kOffset,
                        .size = kSize,
                        .depth = kDepth});
    toolkit::Label& name = ui::AddHeading(piles, "Kind",
                                          {.text = kKindNames[kind],
                                           .at = first,
                                           .depth = kDepth + 1,
                                           .fontSize = 24,
                                           .color = ui::kPaleGold.WithAlpha(0.6f)});
    name.GetNode().SetAngle(-piles.Angle());
  }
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
  const bool own = side == data::PLAYER_TYPE_SELF;
  Node& node = table.GetNode().AddChild(own ? "SelfHand" : "EnemyHand",
                                        own ? kOwnHandPlace : kEnemyHandPlace);
  if (!own) node.scale = Vec3{kEnemyHandScale};
  // A wide, flat fan shows more of each card and keeps the outer ones clear of what lies below.
  auto& hand = node.Add<HandCardViewer>();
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
  AddPileWells(node);
  return node.Add<GetCardViewer>();
}

}  // namespace table
