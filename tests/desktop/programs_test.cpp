/*
 * Runs the game's programs and its window as a user would. One test starts the programs from a
 * shell with bad arguments, files or folders and checks exit status and output. The others bring
 * up a virtual X server, work the mouse and keyboard with xdotool, and read pixels from the
 * server's frame file. Player does this from inside a game that runs in the test's own process,
 * while NewPlayer starts the real program and follows it through its log and its database. Child
 * ties each helper process to the life of the test.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "data/game_data.h"
#include "desktop/window_loop.h"
#include "engine/scenes.h"
#include "support/bare_runtime.h"
#include "support/sample_scene.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;

TEST(Programs, TroubleIsOneLineAndAnExitStatus) {
  const support::TempFolder folder;
  const std::string path = folder.Path();
  base::WriteFile(path + "/bad.toml", "server_url = 3");
  base::WriteFile(path + "/content.toml", "content_file = 'absent.toml'");
  // Held open during all the cases, so the program that is given this folder finds it in use.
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
    // An empty environment leaves the programs no display and only the temporary folder as home,
    // and the cd makes the relative names in the cases work. The program folder alone is quoted,
    // so the shell still splits the command into arguments. The piped "quit" ends a program that
    // reads commands.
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

/// A program that runs beside the test, and never outlives it.
class Child {
 public:
  // The shell prints its own process number and then turns into the program by exec, which keeps
  // that number, so the first line read is the program's. `output` must be declared before
  // `process`, whose initialiser reads from it.
  explicit Child(const std::string& command)
      : output(popen(("echo $$; exec setpriv --pdeathsig KILL " + command).c_str(), "r")),
        process(ReadNumber()) {}
  ~Child() { Stop(); }

  /// The next one that it prints.
  int ReadNumber() {
    int number = 0;
    if (std::fscanf(output, "%d", &number) != 1) throw std::runtime_error("it did not start");
    return number;
  }
  /// Asks it to end, and returns its wait status.
  int Stop() {
    // A second call, such as the destructor's after an explicit one, finds no pipe and returns 0.
    if (!output) return 0;
    kill(process, SIGTERM);
    return pclose(std::exchange(output, nullptr));
  }

 private:
  std::FILE* output;
  const pid_t process;
};

/// An X server of its own, which is the process's display while it lives.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& folder)
      : frameFile(folder + "/Xvfb_screen0"),
        server(fmt::format("Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 -fbdir '{}'", kWidth,
                           kHeight, folder)) {
    // With -displayfd 1 the server prints the display number that it picked, so this read also
    // waits until it is up. Programs started later inherit the variable.
    setenv("DISPLAY", fmt::format(":{}", server.ReadNumber()).c_str(), 1);
    setenv("SDL_AUDIODRIVER", "none", 1);
    unsetenv("SDL_VIDEODRIVER");
    // No input method of the real desktop joins in; and the search for a bus leaks memory.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  }

  /// The pixel of a point of a game whose window has its natural size, in the display's middle.
  static glm::ivec2 PixelOf(engine::Vec2 point) {
    return {kWidth / 2 + point.x, kHeight / 2 - point.y};
  }

  bool IsRed(glm::ivec2 at) const {
    const uint32_t pixel = Pixel(at.x, at.y);
    // Red above 170 and green below 80; blue is ignored. 0xC83C20 passes with 200 and 60.
    return pixel >> 16 > 170 && (pixel >> 8 & 255) < 80;
  }

 private:
  // Large enough for the biggest window that Player asks for, 1280 x 2272.
  static constexpr int kWidth = 1400, kHeight = 2300;

  /// 0xRRGGBB.
  uint32_t Pixel(int x, int y) const {
    uint32_t pixel = 0;
    std::FILE* frame = std::fopen(frameFile.c_str(), "rb");
    // Seeks from the end, so the length of the header before the pixels does not matter. Each
    // pixel takes 4 bytes: the last one, (1399, 2299), lies 4 x (1 x 1400 - 1399) = 4 bytes before
    // the end. The point must be on the screen.
    std::fseek(frame, -4L * ((kHeight - y) * kWidth - x), SEEK_END);
    std::fread(&pixel, sizeof pixel, 1, frame);
    std::fclose(frame);
    return pixel & 0xffffff;
  }

  const std::string frameFile;
  Child server;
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
    // In the 384 x 1000 window left by the last resize the scale is 0.6, so this is the scene
    // point (-200, -400). BackSpace then removes the x, which leaves "koi".
    Do("mousemove 72 740 click 1");
    co_await engine::Seconds{0.3f};
    Do("type koix");
    Do("key BackSpace Return");
    co_await Hear("name koi");
    // The four hits count up to 4, so a fifth click could only come from one of the misses.
    EXPECT_THAT(log, testing::Not(HasSubstr("click 5"))) << "a click beside the button counted";
    Do("windowunmap --sync windowmap --sync");
    co_await Hear("paused true");
    co_await Hear("paused false");
    finished = true;
    Do("windowfocus --sync key Escape");
    co_await Hear("back");
  }

  engine::Routine ResizeAndClick(int width, int height, int clicks) {
    // With the window in the display's corner, window pixels and display pixels are the same. No
    // window manager runs here, so the focus is given explicitly.
    Do(fmt::format("windowmove %1 0 0 windowsize %1 {} {} windowfocus --sync", width, height));
    // The scene keeps its shape and fits the tighter side: 900 x 682 gives min(1.41, 0.60) = 0.60,
    // and the rest of the width stays beside it.
    const float scale = std::min(width / 640.f, height / 1136.f);
    const auto pixelOf = [=](engine::Vec2 point) {
      return glm::ivec2(width / 2.f + point.x * scale, height / 2.f - point.y * scale);
    };
    const glm::ivec2 sun = pixelOf({-255, 505});
    // Waiting for the picture at its new size comes first, as a click before that could be
    // measured against the old layout.
    co_await Expect("the crane's sun in its place", [this, sun] { return display.IsRed(sun); });
    // Just outside the button's corner, then just inside.
    const glm::ivec2 miss = pixelOf({264, -444}), hit = pixelOf({256, -436});
    Do(fmt::format("mousemove {} {} click 1", miss.x, miss.y));
    Do(fmt::format("mousemove {} {} click 1", hit.x, hit.y));
    co_await Hear(fmt::format("click {}", clicks));
  }

  engine::Routine Hear(std::string words) {
    // The whole log is searched, so a line heard before the call counts too. The line break keeps
    // "click 1" from matching "click 10".
    const std::string line = fmt::format("heard {}\n", words);
    co_await Expect(line, [this, line] { return log.find(line) != log.npos; });
  }

  // The parameters are taken by value because the routine outlives the statement that starts it,
  // and references to temporaries would not last across a frame. On failure it quits the game, so
  // that the test does not hang in PlayInWindow.
  engine::Routine Expect(std::string what, std::function<bool()> condition) {
    const double deadline = engine::Now() + 20;
    while (!condition() && engine::Now() < deadline) co_await engine::NextFrame{};
    if (condition()) co_return;
    ADD_FAILURE() << "waited in vain for " << what;
    engine::Quit();
  }

  static void Do(const std::string& actions) {
    // Window actions need a window to act on, which the search supplies as %1; the others go to
    // the pointer or the focused window.
    const bool ofWindow = actions.starts_with("window");
    const std::string command =
        fmt::format("xdotool {} {}", ofWindow ? "search --class desktop_tests" : "", actions);
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  }

  const VirtualDisplay& display;
  bool& finished;
  std::string log;
  // Declared after `log`, so that the listener is gone before the string it appends to.
  const base::LogListener listener{[this](base::LogLevel level, std::string_view line) {
    EXPECT_LT(level, base::LogLevel::Error) << line;
    log += fmt::format("{}\n", line);
  }};
};

TEST(Window, DrawsAndTakesClicksAtEverySizeWithoutASoundDevice) {
  const support::TempFolder folder;
  const VirtualDisplay display(folder.Path());
  bool finished = false;
  desktop::PlayInWindow(
      {.dataFolder = folder.Path() / "data", .firstScene = "Sample", .beforeFirstScene = [&] {
         engine::RegisterScene("Sample", support::BuildSampleScene);
         engine::PersistentRoot().Add<Player>(display, finished);
       }});
  EXPECT_TRUE(finished);
}

/// The real program, seen only from outside: its window, its log and its stored files.
class NewPlayer : public testing::Test {
 protected:
  /// Repeats the action until the condition holds, however slow the machine.
  static bool Repeat(const std::function<void()>& action, const std::function<bool()>& until) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 3min;
    // The condition is tested before each action, so nothing is clicked once it holds.
    while (!until()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      action();
      std::this_thread::sleep_for(200ms);
    }
    return true;
  }

  static void Click(engine::Vec2 point) {
    const glm::ivec2 pixel = VirtualDisplay::PixelOf(point);
    EXPECT_EQ(std::system(fmt::format("xdotool mousemove {} {} click 1", pixel.x, pixel.y).c_str()),
              0);
  }

  /// A main button is red beside its caption.
  bool ShowsButton(engine::Vec2 centre) const {
    return display.IsRed(VirtualDisplay::PixelOf(centre + engine::Vec2{-95, 0}));
  }
  std::function<void()> Pressing(engine::Vec2 button) const {
    return [this, button] {
      if (ShowsButton(button)) Click(button);
    };
  }

  std::string Log() const { return base::ReadFile(path + "/log").value_or(""); }
  std::function<bool()> Logged(std::string words) const {
    return [this, words] { return Log().find(words) != std::string::npos; };
  }

  data::MatchSnapshot StoredMatch() const {
    SQLite::Database database(path + "/data/preferences.db", SQLite::OPEN_READONLY, 60'000);
    std::map<std::string, std::string> stored;
    for (SQLite::Statement rows(database, "SELECT key, value FROM prefs"); rows.executeStep();) {
      stored[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
    }
    // The stored values are loaded into a runtime of the test's own, so the game's data classes
    // can read them. It must stay alive until the result has been built.
    const support::BareRuntime reader({}, stored);
    return data::KkDataManager::instance().gameData();
  }

  const support::TempFolder folder;
  const std::string path = folder.Path();
  const VirtualDisplay display{path};
  // Declared last: the display must be up before the game starts, and the game stops before the
  // display and the folder go.
  Child game{fmt::format(
      "env -u XDG_CONFIG_HOME HOME='{0}' '{1}/koikoi' --data-dir '{0}/data' 2>'{0}/log'", path,
      base::ProgramFolder())};
};

TEST_F(NewPlayer, GoesFromTheFirstLaunchToAPlayedCardWithTheMouse) {
  constexpr engine::Vec2 kNewAccount{0, -195}, kConfirm{0, -282}, kStart{0, -334};
  constexpr engine::Vec2 kAcceptRules{126, -510}, kHandCard{0, -322}, kPlayCard{126, -522};
  ASSERT_TRUE(Repeat(Pressing(kNewAccount), Logged("FinishCREATE_USER"))) << Log();
  // The account's code, the news and the welcome gift.
  ASSERT_TRUE(Repeat(Pressing(kConfirm), Logged("FinishGIFT_RECEIVE"))) << Log();
  ASSERT_TRUE(Repeat([&] { Click(kStart); }, [&] { return ShowsButton(kAcceptRules); })) << Log();
  ASSERT_TRUE(Repeat(Pressing(kAcceptRules), Logged("FinishUSE_LIFE"))) << Log();

  // The deal is random. The clicks on the field answer a choice of two cards, and the last of them
  // a call for koi-koi.
  const auto play = [&] {
    Click(kHandCard);
    Click(kPlayCard);
    // Six columns, x from -150 to 250, and two rows make twelve clicks.
    for (float x = -150; x < 300; x += 80) {
      for (const float y : {98, -28}) Click({x, y});
    }
    Click({126, -100});
  };
  const auto played = [&] {
    const data::MatchSnapshot match = StoredMatch();
    // A hand that has not been dealt yet also holds fewer than 8 cards, so the state must be past
    // the deal as well.
    return match.gameState > data::GAME_STATE_DEAL_WAIT && match.handSelfCardIndexs.size() < 8;
  };
  ASSERT_TRUE(Repeat(play, played)) << Log();

  // A wait status of 0 means that the game ended by itself with exit status 0 and was not killed
  // by the signal.
  EXPECT_EQ(game.Stop(), 0) << Log();
  EXPECT_THAT(Log(), testing::Not(HasSubstr(" error: ")));
}

}  // namespace
