#pragma once

#include <array>
#include <map>

#include "engine/audio.h"
#include "game/winning_hand_data.h"
#include "table/lens_flare_set.h"

namespace table {

/// Plays the cut-ins of a match with their jingles and flares. Each `Play` returns the cut-in's
/// node for the caller to hide after its own wait, or null when nothing has been played.
class GameEffect final : public engine::Component {
 public:
  using WinningHandType = game::KkWinningHandData::WinningHandType;

  static constexpr engine::Vec3 SCREEN_OUT_POS{0, 2000, 0};
  static constexpr engine::Vec3 SCREEN_IN_POS{0, 0, 0};

  engine::Node* PlayGameStartAnimetion(bool hiSpeed);
  engine::Node* PlayGameFinishAnimetion(bool hiSpeed);
  engine::Node* PlayKoiKoiAnimetion(bool hiSpeed);
  engine::Node* PlayWinningAnimation(WinningHandType type, bool hiSpeed);
  /// Made on first use and kept.
  engine::Node* GetEffectObject(WinningHandType type);
  /// From now on nothing plays.
  void ReleaseEffectObject();

  engine::Ref<engine::Node> gameStartEffect, gameFinishEffect, koikoiEffect;
  /// Empty for a yaku without a cut-in.
  std::array<engine::Template, game::KkWinningHandData::kTypeCount> prefabEffects;
  engine::AudioClip effectJingle, koikoiJingle;
  engine::Ref<KkLensFlareSet> lensFlare;

 private:
  struct Sweep;

  engine::Node* PlayAnimation(engine::Node* effect, bool hiSpeed, const engine::AudioClip& jingle);
  void LensFlareAnimetionGame(float bright, bool hiSpeed);
  void LensFlareAnimetionSanKou(bool hiSpeed);
  void LensFlareAnimetionShiKou(bool hiSpeed);
  void SweepFlare(const Sweep& sweep, bool hiSpeed);

  std::map<WinningHandType, engine::Ref<engine::Node>> dicEffects;
};

/// The cut-ins are drawn just above the panel that `parent` is in.
GameEffect& AddGameEffect(engine::Node& parent);

}  // namespace table
