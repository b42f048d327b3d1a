/*
 * Checks the desktop side's sound, fonts and drawing by what comes out of them. The mixer tests
 * step simulated time with no speaker open, or read back the sound that SDL's disk driver records
 * to a file. The font test compares the rectangles that characters cover. The drawing tests share
 * a launched game, put one-coloured squares or text into its scene, and then look at captured
 * pixels, at the textures held, or at whether a refresh drew anything.
 */
#include <gmock/gmock.h>

#include <thread>

#include "base/files.h"
#include "desktop/display.h"
#include "desktop/font_library.h"
#include "desktop/picture.h"
#include "desktop/texture_copy.h"
#include "engine/scenes.h"
#include "support/bare_runtime.h"
#include "support/journey.h"
#include "toolkit/build.h"

namespace {

using engine::Font;
using Rgb = std::array<int, 3>;

std::string SoundFile(std::string_view name) {
  return fmt::format("{}/Sounds/{}", base::AssetFolder(), name);
}

TEST(Mixer, KeepsTimeWithoutASpeaker) {
  support::BareRuntime bare;
  desktop::Mixer mixer;
  const int effect = mixer.Play(SoundFile("Se/se_jingle_win.wav"), 1, false);
  const int once = mixer.Play(SoundFile("Bgm/bgm_title.ogg"), 1, false);
  const int loop = mixer.Play(SoundFile("Bgm/bgm_title.ogg"), 1, true);
  // Time passes in steps of the runtime and adds up over the calls: 1 second, then 1 + 9 = 10,
  // then 210.
  const auto playingAfter = [&](int seconds) {
    bare.Step(seconds * engine::kStepsPerSecond);
    return std::array{mixer.IsPlaying(effect), mixer.IsPlaying(once), mixer.IsPlaying(loop)};
  };
  EXPECT_EQ(playingAfter(1), (std::array{true, true, true}));
  EXPECT_EQ(playingAfter(9), (std::array{false, true, true}));
  EXPECT_EQ(playingAfter(200), (std::array{false, false, true}));
  mixer.Stop(loop);
  EXPECT_FALSE(mixer.IsPlaying(loop));
}

TEST(Mixer, ASpeakerThatOpensLatePlaysTheMusicAndObeysTheVolume) {
  const support::TempFolder folder;
  const std::string recording = folder.Path() / "recording";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  support::BareRuntime bare;
  desktop::Mixer mixer;
  // Polls the mixer until the newest 32768 bytes of the recording hold a non-zero byte (audible)
  // or are all zero (silent). The file keeps growing, so older sound drops out of that tail. While
  // the recording is shorter, the subtraction wraps round to a huge position, the search finds
  // nothing, and the size check rejects the result. It gives up after 2000 tries, which is at
  // least 20 seconds.
  const auto becomes = [&](bool audible) {
    constexpr size_t kTail = 1 << 15;
    for (int tries = 0; tries < 2000; ++tries) {
      mixer.Poll();
      const std::string sound = base::ReadFile(recording).value_or("");
      const size_t loud = sound.find_first_not_of('\0', sound.size() - kTail);
      if (sound.size() > kTail && (loud != sound.npos) == audible) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  };
  const int music = mixer.Play(SoundFile("Bgm/bgm_title.ogg"), 1, true);
  mixer.OpenSpeaker();
  EXPECT_TRUE(becomes(true));
  mixer.SetListenerVolume(0);
  EXPECT_TRUE(becomes(false));
  // The music stops before the volume returns, so what is heard next can come only from the
  // effect, which loops so that it cannot end unnoticed.
  mixer.Stop(music);
  mixer.SetListenerVolume(1);
  const int effect = mixer.Play(SoundFile("Se/se_jingle_win.wav"), 1, true);
  EXPECT_TRUE(becomes(true));
  mixer.Stop(effect);
  EXPECT_TRUE(becomes(false));
}

TEST(Fonts, MeasureFallBackAndFatten) {
  desktop::FontLibrary fonts;
  EXPECT_FLOAT_EQ(fonts.Advance(Font::Mincho, U'花'), 1);
  EXPECT_GT(fonts.Advance(Font::Gothic, ' '), 0.1);
  EXPECT_EQ(fonts.Rasterise(Font::Brush, U'　', 40, 2).texture, nullptr);

  // The rectangle that a glyph covers, from its offset to its offset plus its size in the texture.
  const auto shape = [&](Font font, char32_t character, int outline = 0) {
    const engine::Glyph glyph = fonts.Rasterise(font, character, 40, outline);
    return engine::Rect{glyph.offset, glyph.offset + glyph.source.Size()};
  };
  const engine::Rect plain = shape(Font::Gothic, U'花');
  // The two fonts differ for this character, which gives the next check its meaning: equal
  // rectangles for é show that Brush falls back to Gothic.
  EXPECT_NE(shape(Font::Brush, U'花'), plain);
  EXPECT_EQ(shape(Font::Brush, U'é'), shape(Font::Gothic, U'é'));
  // An outline of 3 adds 3 on every side, so the glyph grows by 6 in width and in height.
  EXPECT_EQ(shape(Font::Gothic, U'花', 3), (engine::Rect{plain.min - 3.f, plain.max + 3.f}));
}

class Drawing : public support::Journey {
 protected:
  Drawing() {
    options.firstScene = "";
    Launch();
  }

  /// An atlas whose sprite "plain" has one colour.
  static engine::AtlasPtr Plain(uint32_t argb) {
    const desktop::Picture picture(
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 0, SDL_PIXELFORMAT_ARGB8888));
    // The surface is ARGB8888, so the colour can be filled in as it stands, without mapping.
    SDL_FillRect(picture.get(), nullptr, argb);
    auto atlas = std::make_shared<engine::Atlas>();
    atlas->pages.push_back({8, 8, {4, [png = desktop::EncodePng(*picture)] { return png; }}});
    atlas->sprites["plain"] = {.source = {{0, 0}, {8, 8}}, .width = 8, .height = 8};
    return atlas;
  }

  static toolkit::Sprite& AddSquare(engine::Node& parent, uint32_t argb, float x) {
    auto& sprite = parent.AddChild("Square", {x, 200, 0}).Add<toolkit::Sprite>();
    sprite.SetAtlas(Plain(argb));
    sprite.SetSpriteName("plain");
    return sprite;
  }

  std::string Capture() {
    const std::string file = folder.Path() / "capture.png";
    EXPECT_TRUE(engine::Provided<engine::Host>().CaptureScreen(file));
    return base::ReadFile(file).value();
  }
};

TEST_F(Drawing, BlendsAddsAndClips) {
  engine::Node& root = engine::ActiveScene();
  AddSquare(root, 0xff0000c8, 0).SetSize(640, 100);
  AddSquare(root, 0x80ff0000, -200);
  AddSquare(root, 0xff006400, 0).additive = true;
  // The panel is 20 wide around x = 200, so it shows x from 190 up to 210 and cuts off the rest of
  // the square.
  AddSquare(toolkit::AddPanel(root, "Clip", 1, {200, 0}, {20, 1000}).GetNode(), 0xffffffff, 0);

  const std::string png = Capture();
  const desktop::Picture picture = desktop::DecodePng(png);
  // Scene points count from the middle of the 640 x 1136 picture with y upwards, pixel rows from
  // the top: (-200, 200) is column 120, row 368.
  const auto at = [&](int x, int y) {
    const auto* pixel = static_cast<uint8_t*>(picture->pixels) + (568 - y) * picture->pitch +
                        (320 + x) * picture->format->BytesPerPixel;
    return Rgb{pixel[0], pixel[1], pixel[2]};
  };
  // Alpha 0x80 is about 0.502, so red gives 255 x 0.502 = 128 and the blue below keeps 200 x 0.498
  // = 100. The additive square adds its green of 100 and leaves the blue whole.
  EXPECT_EQ(at(-200, 200), (Rgb{128, 0, 100}));
  EXPECT_EQ(at(0, 200), (Rgb{0, 100, 200}));
  EXPECT_EQ(at(209, 200), (Rgb{255, 255, 255}));
  EXPECT_EQ(at(210, 200), (Rgb{0, 0, 200}));
  EXPECT_EQ(at(0, -200), (Rgb{0, 0, 0}));

  const auto& host = engine::Provided<engine::Host>();
  EXPECT_TRUE(host.IsPicture(png, 640, 1136));
  EXPECT_FALSE(host.IsPicture(png, 640, 1135));
  // Half a PNG still begins with a header that states the right size, so reading the header alone
  // would not be enough.
  EXPECT_FALSE(host.IsPicture(png.substr(0, png.size() / 2), 640, 1136));
}

TEST_F(Drawing, TextLooksTheSameAfterItsPagesHaveBeenDropped) {
  toolkit::AddLabel(engine::ActiveScene(), "Text", {.text = "こいこい"});
  const std::string before = Capture();
  for (int size = 700; size < 710; ++size) {
    engine::Provided<engine::Fonts>().Rasterise(Font::Gothic, U'花', size, 0);
  }
  EXPECT_TRUE(Capture() == before);
}

TEST_F(Drawing, IdleLevelsLeaveTheDeviceAndComeBackWhenDrawn) {
  using desktop::TextureCopy;
  using std::chrono_literals::operator""h;
  const auto window = desktop::Window::OpenOffscreen();
  const auto drawn = std::chrono::steady_clock::now();
  const engine::AtlasPtr atlas = Plain(0xffffffff);
  const engine::Texture& page = atlas->pages[0];
  std::shared_ptr<TextureCopy> made;
  TextureCopy& copy = TextureCopy::Of(page, window, &made);
  EXPECT_EQ(made.get(), &copy);
  copy.Request(page, 1);
  ASSERT_TRUE(copy.Get(page, 1, false, drawn));
  // A level drawn at exactly the given moment is not yet idle since then, so it stays. Times are
  // passed in as arguments, so the hours need no waiting.
  copy.LetGoOfLevelsIdleSince(drawn);
  EXPECT_TRUE(TextureCopy::Holds(page, 1));
  copy.LetGoOfLevelsIdleSince(drawn + 1h);
  EXPECT_FALSE(TextureCopy::Holds(page, 1));
  copy.Request(page, 1);
  EXPECT_TRUE(copy.Get(page, 1, false, drawn + 2h));
  EXPECT_TRUE(TextureCopy::Holds(page, 1));

  // A page of characters is only ever patched, so it cannot be made again.
  const engine::Glyph glyph =
      engine::Provided<engine::Fonts>().Rasterise(Font::Gothic, U'花', 40, 0);
  ASSERT_TRUE(glyph.texture);
  TextureCopy& characters = TextureCopy::Of(*glyph.texture, window);
  SDL_Texture* const patched = characters.Get(*glyph.texture, 0, false, drawn);
  ASSERT_TRUE(patched);
  characters.LetGoOfLevelsIdleSince(drawn + 1h);
  EXPECT_EQ(characters.Get(*glyph.texture, 0, false, drawn), patched);
}

TEST_F(Drawing, OnlyAChangeIsDrawn) {
  desktop::Display display(desktop::Window::OpenOffscreen());
  toolkit::Sprite& square = AddSquare(engine::ActiveScene(), 0xffffffff, 0);
  // The first refresh must draw and the second must not; && keeps them in that order.
  const auto drawsOnce = [&] { return display.Refresh() && !display.Refresh(); };
  EXPECT_TRUE(drawsOnce());
  square.color.a = 0.5f;
  EXPECT_TRUE(drawsOnce());
  // As when another picture takes the address of one that has been freed.
  square.Atlas()->pages[0].uploaded.reset();
  EXPECT_TRUE(drawsOnce());
}

}  // namespace
