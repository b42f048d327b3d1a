/*
 * Checks the sound manager by the clip and volume of its music source and by the names of the
 * sounds the game put out. Music changes run over time, so the tests start a fade, wait into it
 * and then make another call. Effects may be delayed, and the switch for them is tested against
 * that delay.
 */
#include <gmock/gmock.h>

#include "app/sound_manager.h"
#include "support/empty_scene.h"

namespace app {
namespace {

using testing::ElementsAre;

const engine::AudioClip kTitle{"Sounds/Bgm/bgm_title"}, kGame{"Sounds/Bgm/bgm_game"},
    kGallery{"Sounds/Bgm/bgm_collection"};

class SoundTest : public support::EmptyScene {
 protected:
  const engine::AudioSource& Music() const {
    return *sound.GetNode().Find("bgm audio source")->Get<engine::AudioSource>();
  }

  SoundManager& sound = SoundManager::instance();
};

TEST_F(SoundTest, MusicFadesOutAndThenIn) {
  sound.PlayBGM(kTitle, 1);
  // With no music to fade out, the first tune starts at full volume despite its fade time.
  EXPECT_EQ(Music().Volume(), 1);
  sound.PlayBGM(kGame, 1);
  game->Wait(0.75f);
  EXPECT_EQ(Music().clip, kTitle);
  // The old tune fades for a second and is down to 0.25 after 0.75. At 1.5 seconds the new one is
  // half way through its own second.
  EXPECT_NEAR(Music().Volume(), 0.25f, 0.03f);
  game->Wait(0.75f);
  EXPECT_EQ(Music().clip, kGame);
  EXPECT_NEAR(Music().Volume(), 0.5f, 0.03f);
}

TEST_F(SoundTest, ACallDuringAFadeDecidesWhatPlaysInTheEnd) {
  using Call = std::function<void()>;
  const Call change = [this] { sound.PlayBGM(kGame, 1); };
  const Call stop = [this] { sound.StopBGM(1); };
  const struct {
    const char* name;
    Call first, second;
    engine::AudioClip playing;
    std::vector<std::string> started;
  } cases[] = {
      {"two changes", change, [this] { sound.PlayBGM(kGallery, 1); }, kGallery, {"bgm_collection"}},
      {"change taken back", change, [this] { sound.PlayBGM(kTitle, 1); }, kTitle, {}},
      {"change, stop at once", change, [this] { sound.StopBGM(0); }, {}, {}},
      {"change, switch off", change, [this] { sound.SetPlayFlgBgm(false, kGame); }, {}, {}},
      {"change, stop", change, stop, {}, {}},
      {"stop, change", stop, change, kGame, {"bgm_game"}},
      {"stop, same tune", stop, [this] { sound.PlayBGM(kTitle, 1); }, {}, {}},
      {"mute, same tune",
       [this] { sound.MuteBGM(0.1f); },
       [this] { sound.PlayBGM(kTitle, 1); },
       kTitle,
       {}},
      {"off, change", [this] { sound.SetPlayFlgBgm(false, {}); }, change, {}, {}},
  };
  // The cases share one manager, so each begins by stopping the music and restarting the title
  // tune at full volume. Taking the outputs also empties them, which leaves only what the two
  // calls start.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    sound.StopBGM(0);
    sound.SetPlayFlgBgm(true, kTitle);
    EXPECT_THAT(TakeOutputs(), ElementsAre("bgm_title"));
    each.first();
    // Half a second lies in the middle of the one-second fade, before the new tune has started. A
    // change taken back therefore starts nothing: the title never stopped.
    game->Wait(0.5f);
    each.second();
    game->Wait(3);
    EXPECT_EQ(TakeOutputs(), each.started);
    EXPECT_EQ(Music().clip, each.playing);
    EXPECT_EQ(sound.IsBgmPlaying(), static_cast<bool>(each.playing));
    EXPECT_TRUE(!each.playing || Music().Volume() == 1);
  }
}

TEST_F(SoundTest, TheEffectSwitchCountsWhenAnEffectIsAskedFor) {
  sound.PlaySE(SoundManager::NONE);
  sound.PlaySE(static_cast<SoundManager::SeType>(9));
  // The effect is due in half a second and was asked for while the switch was on, so it sounds
  // although the switch goes off meanwhile. The one asked for afterwards stays silent.
  sound.PlaySE(SoundManager::CANCEL, 1, 0.5f);
  sound.PlaySE(SoundManager::DECODE, 1, 0, false);
  sound.SetPlayFlgSe(false);
  EXPECT_FALSE(sound.IsSePlaying());
  sound.PlaySE(SoundManager::DECODE);
  EXPECT_THAT(TakeOutputs(), ElementsAre("se_decide02"));
  game->Wait(0.6f);
  EXPECT_THAT(TakeOutputs(), ElementsAre("se_cancel01"));
}

}  // namespace
}  // namespace app
