/*
 * Gathers small helpers for playing sounds, switching nodes, reading panel depths and adding
 * ready-made sprites. The builders return the new sprite, so a caller can go on adjusting it. The
 * halo alone moves by itself, through an `Idle` that hands a running time to its pose function.
 */
#include "table/screen_parts.h"

#include "engine/runtime.h"
#include "engine/screen.h"
#include "ui/theme.h"

namespace table {

using engine::Node;
using engine::Vec2;
using toolkit::Sprite;

void PlaySe(const engine::AudioClip& clip, float delay) {
  app::SoundManager::instance().PlaySE(clip, 1, delay);
}

void SetActiveAll(std::initializer_list<engine::Ref<Node>> nodes, bool active) {
  for (const auto& node : nodes) node->SetActive(active);
}

int PanelDepthOf(const Node& node) {
  const auto* panel = node.GetInParents<toolkit::Panel>();
  // A node outside any panel counts as depth 0.
  return panel ? panel->depth : 0;
}

Sprite& AddShade(Node& parent, std::string_view name, float alpha, int depth) {
  Sprite& shade = ui::AddDimmer(parent, name, alpha, depth);
  shade.GetNode().Get<engine::Collider>()->SetEnabled(false);
  return shade;
}

Sprite& AddLacquer(Node& parent, std::string_view name) {
  const engine::Screen& screen = engine::Screen::Current();
  const Vec2 picture{640, 1136};
  // The larger ratio wins, so the picture keeps its proportions and spills over on the other axis.
  // A root of 1280 x 1136 gives max(2, 1) = 2 and a picture of 1280 x 2272.
  const float cover = std::max(screen.rootWidth / picture.x, screen.rootHeight / picture.y);
  Sprite& lacquer = toolkit::AddSprite(parent, name,
                                       {.atlas = "Backgrounds",
                                        .sprite = "menu",
                                        .size = picture * cover,
                                        .depth = ui::kBackgroundDepth});
  lacquer.FitCollider();
  return lacquer;
}

Sprite& AddGlow(Node& parent, Vec2 at, float size, int depth, engine::Color color) {
  Sprite& glow = toolkit::AddSprite(parent, "Glow",
                                    {.atlas = "UI",
                                     .sprite = "glow",
                                     .at = at,
                                     .size = Vec2{size},
                                     .depth = depth,
                                     .color = color});
  glow.additive = true;
  return glow;
}

Sprite& AddHalo(Node& parent, Vec2 at, float size, int depth, float alpha) {
  constexpr float kDegreesPerSecond = -7;
  Sprite& rays = toolkit::AddSprite(parent, "Halo",
                                    {.atlas = "Cutin",
                                     .sprite = "rays",
                                     .at = at,
                                     .size = Vec2{size},
                                     .depth = depth,
                                     .color = kWarmLight.WithAlpha(alpha)});
  rays.additive = true;
  Node& node = rays.GetNode();
  // The reference stays valid because the component sits on the very node it turns. The angle is
  // set from the total time, not added to: -70 degrees after ten seconds.
  node.Add<Idle>([&node](float time) { node.SetAngle(kDegreesPerSecond * time); });
  return rays;
}

// Advances by a fixed step before posing; the pose at time 0 was already made when the node was
// enabled.
void Idle::EachStep() { pose(time += engine::kFrameTime); }

}  // namespace table
