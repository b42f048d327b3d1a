#pragma once

#include <array>

#include "toolkit/sprite.h"

namespace scenes {

/// Makes a glow swell and shrink at random.
class TitleLifeAnimation final : public engine::Component {
 public:
  enum AnimeState : int { OFF, ON_ANIME, ON, ON_EFFECT, OFF_ANIME };

  void PlayLightAnimation() {}
  /// One flicker: the glow brightens and strays a little, then returns.
  engine::Routine EffectMove();

  void EachStep() override;

  engine::Ref<toolkit::Sprite> lightEffectSp, lifeEffectSp;
  AnimeState state = ON;

 private:
  void WhenCreated() override;
  /// A pulse does not survive its node being hidden.
  void WhenEnabled() override { state = ON; }

  engine::Vec3 lightInitScale{1};
};

/// Sweeps the title's six cards across each other, the outer ones first in each array.
class TitleCardAnimation final : public engine::Component {
 public:
  using Values = std::array<float, 3>;

  static constexpr Values OFFSET_VALUES{110, 110, 110};
  static constexpr Values ROT_VALUES{35, 20, 5};
  static constexpr Values ANIMETION_TIME_VALUES{0.35f, 0.35f, 0.35f};
  static constexpr Values ANIMETION_LEFT_WAIT_TIME_VALUES{0.1f, 0.05f, 0};
  static constexpr Values ANIMETION_RIGHT_WAIT_TIME_VALUES{0.1f, 0.05f, 0};

  engine::Routine PlayAnimation();

  std::array<engine::Ref<toolkit::Sprite>, 3> leftCards, rightCards;
};

/// The opening, which plays when its node is activated: the logo is brushed onto the moon, the
/// cards fan out and petals blow past. Inactive at first.
engine::Node& AddTitleInAnime(engine::Node& parent);

/// A panel that fades in whenever it is shown.
engine::Node& AddFadingGroup(engine::Node& parent, std::string_view name);

}  // namespace scenes
