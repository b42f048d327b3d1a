#pragma once

#include <functional>
#include <initializer_list>

#include "engine/audio.h"
#include "toolkit/sprite.h"

/// What the cut-ins, the result and the present have in common.
namespace table {

inline constexpr engine::Color kWarmLight = engine::Color::Hex(0xffd682);

void PlaySe(const engine::AudioClip& clip, float delay = 0);
void SetActiveAll(std::initializer_list<engine::Ref<engine::Node>> nodes, bool active);
/// The depth of the panel that a node is in, active or not.
int PanelDepthOf(const engine::Node& node);

/// A black sheet over the whole screen that lets touches through.
toolkit::Sprite& AddShade(engine::Node& parent, std::string_view name, float alpha, int depth);
/// The patterned lacquer that the result and the present stand on, large enough for any screen.
toolkit::Sprite& AddLacquer(engine::Node& parent, std::string_view name);
toolkit::Sprite& AddGlow(engine::Node& parent, engine::Vec2 at, float size, int depth,
                         engine::Color color = kWarmLight);
/// Rays that turn slowly for as long as they show.
toolkit::Sprite& AddHalo(engine::Node& parent, engine::Vec2 at, float size, int depth,
                         float alpha = 0.6f);

/// Keeps something in motion while its node is active.
class Idle final : public engine::Component {
 public:
  /// `pose` is given the seconds since the node was last activated.
  explicit Idle(std::function<void(float time)> pose) : pose(std::move(pose)) {}

  void EachStep() override;

 private:
  void WhenEnabled() override { pose(time = 0); }

  std::function<void(float time)> pose;
  float time = 0;
};

}  // namespace table
