/*
 * Checks what the app keeps as evidence for its support: the first logged error and pictures of
 * the screen. The bug reporter picks errors up from the log and writes one report to the
 * preferences, where it stays through a restart until it is cleared. The screen capture runs over
 * several steps and ends in a result code, which must agree with what lies in the gallery folder.
 */
#include <gmock/gmock.h>

#include "app/bug_reporter.h"
#include "app/capture_screen.h"
#include "base/text.h"
#include "engine/node.h"
#include "support/bare_runtime.h"
#include "support/temp_folder.h"

namespace app {
namespace {

TEST(BugReport, KeepsTheFirstErrorUntilItIsCleared) {
  const std::string report =
      "[1.2.3][TestOS 1][Model][Graphics][640/640][1136/1136]\n"
      "2026-01-15 12:00:00/Scene:\nError:first\n";
  const support::TempFolder folder;
  {
    support::BareRuntime game({}, {}, 1, folder.Path());
    // The first start over this folder clears what was saved before. The second start below uses
    // the same folder and keeps its report.
    BugReporter::Save("stale");
    MyBugReporterManager::instance();
    game.Step();
    EXPECT_EQ(BugReporter::Load(), "");
    base::LogWarning("harmless");
    base::LogError("first");
    base::LogError("second");
    game.Step();
    const std::string stored = game.preferences->Get("BugReporte");
    ASSERT_THAT(stored, testing::StartsWith(report));
    // Below the header at least three stack lines must follow, each with a hexadecimal offset.
    EXPECT_THAT(stored.substr(report.size()), testing::ContainsRegex("^(.+\\+0x[0-9a-f]+.*\n){3}"));
    EXPECT_THAT(stored, testing::Not(testing::HasSubstr("second")));

    MyBugReporterManager::instance().GetNode().Get<BugReporter>()->SendBugReport();
    ASSERT_THAT(game.host->urls, testing::SizeIs(1));
    EXPECT_THAT(
        base::UrlUnescape(game.host->urls[0]),
        testing::AllOf(testing::StartsWith("mailto:bugs@example.com?subject=[コルカNAVELO]"),
                       testing::HasSubstr("=\nModel Graphics\nError:first\n")));
  }
  support::BareRuntime game({}, {{"BugReporte", report}}, 1, folder.Path());
  auto& manager = MyBugReporterManager::instance();
  game.Step();
  base::LogError("third");
  game.Step();
  EXPECT_EQ(manager.GetLog(), report);

  manager.ClearLog();
  // Clearing has to reach the flushed preferences at once, or the old report would be back after a
  // crash.
  EXPECT_TRUE(game.preferences->flushed.empty());
  base::Log(base::LogLevel::Exception, "fourth");
  game.Step();
  EXPECT_THAT(manager.GetLog(), testing::HasSubstr("\nException:fourth\n"));
}

TEST(CaptureScreen, AlwaysEndsAndSucceedsOnlyWithThePictureInTheGallery) {
  using Game = support::BareRuntime;
  // An empty name is replaced by one made from the runtime's clock, which stands at noon on
  // 2026-01-15.
  static constexpr char kName[] = "SS_2026-01-15-12-00-00.png";
  const struct {
    const char* name;
    void (*arrange)(Game&);
    CaptureScreen::Result result;
  } cases[] = {
      {"all is well", [](Game&) {}, CaptureScreen::SUCCESS},
      {"no permission", [](Game& game) { game.phone->granted = false; },
       CaptureScreen::FAILD_PERMISSION},
      {"only a stale file", [](Game& game) { game.host->screen = ""; },
       CaptureScreen::FAILD_COMMON},
      {"silent gallery", [](Game& game) { game.phone->galleryAnswers = false; },
       CaptureScreen::FAILD_COMMON},
      {"gallery in the way",
       [](Game&) { base::WriteFile(CaptureScreen::SavePath() + "Pictures", ""); },
       CaptureScreen::FAILD_COMMON},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const support::TempFolder folder;
    Game game({}, {}, 1, folder.Path());
    game.host->screen = "fresh";
    // An older picture under the same name tempts the capture to take it for the new one. In the
    // case without a screen picture, that has to end as a failure.
    base::WriteFile(CaptureScreen::SavePath() + kName, "stale");
    each.arrange(game);
    // Failures belong in the result code, so a line logged as an error fails the test.
    const base::LogListener noFault([](base::LogLevel level, std::string_view line) {
      EXPECT_LT(level, base::LogLevel::Error) << line;
    });
    CaptureScreen::instance().TakeCaptureScreen("", true);
    EXPECT_EQ(CaptureScreen::instance().result, CaptureScreen::INIT);
    // Six seconds must be enough for each case, including the gallery that never answers, so the
    // wait for it needs a limit.
    game.Step(6 * engine::kStepsPerSecond);
    EXPECT_EQ(CaptureScreen::instance().result, each.result);
    EXPECT_EQ(base::ReadFile(folder.Path() / "Pictures/koikard" / kName).value_or(""),
              each.result == CaptureScreen::SUCCESS ? "fresh" : "");
  }
}

}  // namespace
}  // namespace app
