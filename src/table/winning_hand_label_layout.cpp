/*
 * Builds the node tree of a hand label and stores its parts in the component's fields. Depths rise
 * from the plates through the text to the flash and the two coloured lights.
 */
#include "table/winning_hand_label.h"
#include "toolkit/build.h"

namespace table {

void BuildWinningHandLabel(engine::Node& node) {
  using toolkit::AddSprite;
  // As wide as `WidthOf` makes a text of two characters.
  constexpr engine::Vec2 kPlate{50, 26};
  constexpr engine::Color kLight = engine::Color::Hex(0xb8863a);

  auto& label = node.Add<WinningHandLabel>();
  label.bg = AddSprite(node, "Bg", {.atlas = "Table", .sprite = "yakuicon_0", .size = kPlate});
  label.bgEffect = AddSprite(
      node, "BgEffect", {.atlas = "Table", .sprite = "yakuicon_0", .size = kPlate, .depth = 1});
  label.label = toolkit::AddLabel(node, "Label",
                                  {.depth = 2, .font = engine::Font::GothicBold, .fontSize = 20});
  // No size is given for this or `LightScale`, because `Init` sets both.
  label.winningEffectWhite =
      AddSprite(node, "White", {.atlas = "Table", .sprite = "yaku_flash", .depth = 3});
  label.winningEffectLightScale =
      AddSprite(node, "LightScale", {.atlas = "UI", .sprite = "glow", .depth = 4, .color = kLight});
  label.winningEffectLightRot = AddSprite(
      node, "LightRot",
      {.atlas = "UI", .sprite = "sparkle", .size = {64, 64}, .depth = 5, .color = kLight});
  // The white flash is left out, as it has to cover the text while the face is swapped.
  label.winningEffectLightScale->additive = label.winningEffectLightRot->additive = true;
  label.activeSe = {"Sounds/Se/se_label"};
}

}  // namespace table
