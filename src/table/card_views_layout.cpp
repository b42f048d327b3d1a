#include "table/card_views_layout.h"

#include "table/drag_sp_animation.h"
#include "table/screen_parts.h"
#include "ui/theme.h"

namespace table {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using game::CardData;

constexpr Vec3 kOwnHandPlace{0, -322, 0}, kEnemyHandPlace{12, 351, 0};
/// Nothing is read from the opponent's hand, so it is small enough to fit under the name plate.
constexpr float kEnemyHandScale = 0.46f;
constexpr Vec3 kOwnPilesPlace{-256, -168, 0}, kEnemyPilesPlace{256, 236, 0};

/// The edges of lower cards and one shadow, which give the deck its thickness.
void AddDeckBody(DeckCardViewer& deck) {
  constexpr int kLayers = 3;
  static constexpr Vec2 kLayerStep{1.4f, -2.6f};
  Node& body = deck.GetNode().AddChild("Body");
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
  deck.GetNode().Add<Idle>([&](float) { body.SetActive(!deck.cards.empty()); });
}

/// A hollow in the felt for each kind, which shows its name while it is empty.
void AddPileWells(GetCardViewer& piles) {
  constexpr const char* kKindNames[] = {"光", "たね", "たん", "かす"};
  constexpr Vec2 kSize{142, 112};
  constexpr float kOffset = 36;
  // Clear of the two yaku labels that even an empty pile can carry.
  constexpr Vec2 kNameAt{0, -28};
  constexpr int kDepth = -10;
  for (int kind = 0; kind < game::KkCard::kTypes; ++kind) {
    const Vec2 centre{GetCardViewer::BASE_POS_X[kind] + kOffset, 0};
    Node& well =
        toolkit::AddSprite(
            piles.GetNode(), "Well",
            {.atlas = "Table", .sprite = "pile_well", .at = centre, .size = kSize, .depth = kDepth})
            .GetNode();
    Node& name = ui::AddHeading(well, "Kind",
                                {.text = kKindNames[kind],
                                 .at = kNameAt,
                                 .depth = kDepth + 1,
                                 .fontSize = 26,
                                 .color = ui::kPaleGold.WithAlpha(0.8f)})
                     .GetNode();
    name.SetAngle(-piles.GetNode().Angle());
    well.Add<Idle>([&name, &pile = piles.cardsList[kind]](float) { name.SetActive(pile.empty()); });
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
  AddDeckBody(deck);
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
  auto& piles = node.Add<GetCardViewer>();
  AddPileWells(piles);
  return piles;
}

}  // namespace table
