#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "desktop/window_loop.h"
#include "engine/scenes.h"
#include "support/sample_scene.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;

TEST(Programs, TroubleIsOneLineAndAnExitStatus) {
  const support::TempFolder folder;
  const std::string path = folder.Path();
  base::WriteFile(path + "/bad.toml", "server_url = 3");
  base::WriteFile(path + "/content.toml", "content_file = 'absent.toml'");
  const desktop::DataFolder taken(path + "/taken");
  const std::tuple<const char*, int, const char*> cases[] = {
      {"koikoi --version", 0, "koikoi 1."},
      {"koikoi --loud", 2, "--loud"},
      {"koikoi --data-dir", 2, "--data-dir"},
      {"koikoi --config bad.toml", 2, "server_url"},
      {"koikoi --config content.toml", 2, "absent.toml"},
      {"koikoi", 1, "no display"},
      {"koikoi --data-dir taken", 1, "another copy"},
      {"koikoi --data-dir bad.toml", 1, "bad.toml"},
      {"koikoi-drive", 2, "--data-dir"},
      {"koikoi-drive --data-dir d --size 0x9", 2, "--size"},
      {"koikoi-drive --data-dir d --size 640", 2, "--size"},
      {"koikoi-drive --data-dir d --seed many", 2, "--seed"},
      {"koikoi-drive --data-dir d --size 320x568 --scene ''", 0, R"({"ok":true,)"},
  };
  for (const auto& [command, status, words] : cases) {
    const std::string line =
        fmt::format("cd '{0}' && echo quit | env -i HOME='{0}' '{1}'/{2} >out 2>&1", path,
                    base::ProgramFolder(), command);
    const int ended = std::system(line.c_str());
    EXPECT_EQ(WEXITSTATUS(ended), status) << command;
    const std::string output = base::ReadFile(path + "/out").value();
    EXPECT_THAT(output, HasSubstr(words)) << command;
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
  }
}

/// An X server of its own, which is the process's display while it lives.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& folder) : frameFile(folder + "/Xvfb_screen0") {
    const std::string command = fmt::format(
        "echo $$; exec Xvfb -displayfd 1 -screen 0 {}x{}x24 -fbdir '{}'", kWidth, kHeight, folder);
    output = popen(command.c_str(), "r");
    int number = 0;
    if (std::fscanf(output, "%d %d", &process, &number) != 2) throw std::runtime_error("no Xvfb");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
  }
  ~VirtualDisplay() {
    kill(process, SIGTERM);
    pclose(output);
  }

  /// 0xRRGGBB.
  uint32_t Pixel(int x, int y) const {
    uint32_t pixel = 0;
    std::FILE* frame = std::fopen(frameFile.c_str(), "rb");
    std::fseek(frame, -4L * ((kHeight - y) * kWidth - x), SEEK_END);
    std::fread(&pixel, sizeof pixel, 1, frame);
    std::fclose(frame);
    return pixel & 0xffffff;
  }

 private:
  static constexpr int kWidth = 1400, kHeight = 2300;

  const std::string frameFile;
  std::FILE* output = nullptr;
  pid_t process = 0;
};

/// Works the real mouse and keyboard from inside the game, and checks what the game hears.
class Player final : public engine::Component {
 public:
  Player(const VirtualDisplay& display, bool& finished) : display(display), finished(finished) {}

 private:
  void WhenStarted() override { StartRoutine(Play()); }

  engine::Routine Play() {
    co_await ResizeAndClick(640, 1136, 1);
    co_await ResizeAndClick(900, 682, 2);
    co_await ResizeAndClick(1280, 2272, 3);
    co_await ResizeAndClick(384, 1000, 4);
    Do("mousemove 72 740 click 1");
    co_await engine::Seconds{0.3f};
    Do("type koix");
    Do("key BackSpace Return");
    co_await Hear("name koi");
    EXPECT_THAT(log, testing::Not(HasSubstr("click 5"))) << "a click beside the button counted";
    Do("windowunmap --sync windowmap --sync");
    co_await Hear("paused true");
    co_await Hear("paused false");
    finished = true;
    Do("windowfocus --sync key Escape");
    co_await Hear("back");
  }

  engine::Routine ResizeAndClick(int width, int height, int clicks) {
    Do(fmt::format("windowmove %1 0 0 windowsize %1 {} {} windowfocus --sync", width, height));
    const float scale = std::min(width / 640.f, height / 1136.f);
    const auto pixelOf = [=](engine::Vec2 point) {
      return glm::ivec2(width / 2.f + point.x * scale, height / 2.f - point.y * scale);
    };
    const glm::ivec2 sun = pixelOf({-255, 505});
    co_await Expect("the crane's sun in its place", [this, sun] {
      const uint32_t pixel = display.Pixel(sun.x, sun.y);
      return pixel >> 16 > 180 && (pixel >> 8 & 255) < 80;
    });
    // Just outside the button's corner, then just inside.
    const glm::ivec2 miss = pixelOf({264, -444}), hit = pixelOf({256, -436});
    Do(fmt::format("mousemove {} {} click 1", miss.x, miss.y));
    Do(fmt::format("mousemove {} {} click 1", hit.x, hit.y));
    co_await Hear(fmt::format("click {}", clicks));
  }

  engine::Routine Hear(std::string words) {
    const std::string line = fmt::format("heard {}\n", words);
    co_await Expect(line, [this, line] { return log.find(line) != log.npos; });
  }

  engine::Routine Expect(std::string what, std::function<bool()> condition) {
    const double deadline = engine::Now() + 20;
    while (!condition() && engine::Now() < deadline) co_await engine::NextFrame{};
    if (condition()) co_return;
    ADD_FAILURE() << "waited in vain for " << what;
    engine::Quit();
  }

  static void Do(const std::string& actions) {
    const bool ofWindow = actions.starts_with("window");
    const std::string command =
        fmt::format("xdotool {} {}", ofWindow ? "search --class desktop_tests" : "", actions);
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  }

  const VirtualDisplay& display;
  bool& finished;
  std::string log;
  const base::LogListener listener{[this](base::LogLevel level, std::string_view line) {
    EXPECT_LT(level, base::LogLevel::Error) << line;
    log += fmt::format("{}\n", line);
  }};
};

TEST(Window, DrawsAndTakesClicksAtEverySizeWithoutASoundDevice) {
  const support::TempFolder folder;
  const VirtualDisplay display(folder.Path());
  setenv("SDL_AUDIODRIVER", "none", 1);
  unsetenv("SDL_VIDEODRIVER");
  bool finished = false;
  desktop::PlayInWindow(
      {.dataFolder = folder.Path() / "data", .firstScene = "Sample", .beforeFirstScene = [&] {
         engine::RegisterScene("Sample", support::BuildSampleScene);
         engine::PersistentRoot().Add<Player>(display, finished);
       }});
  EXPECT_TRUE(finished);
}

}  // namespace
