/*
 * Drives a launched game both through the text protocol and through direct calls on the game
 * object. Each test starts in the sample scene, sends command lines and compares the JSON answers,
 * widget texts or clock with expected values. Within a test the commands act on the same game, so
 * frame numbers and queued events carry over from one Ask to the next.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "base/files.h"
#include "base/text.h"
#include "driver/protocol.h"
#include "engine/scenes.h"
#include "support/journey.h"
#include "support/sample_scene.h"
#include "toolkit/build.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::HasSubstr;

class DriverTest : public support::Journey {
 protected:
  DriverTest() {
    options.firstScene = "Sample";
    // The options must be complete before Launch, which opens the scene by the name registered
    // here.
    options.beforeFirstScene = [] { engine::RegisterScene("Sample", support::BuildSampleScene); };
    Launch();
  }

  // Serves one line until the stream ends. The parse throws unless the output is exactly one JSON
  // value.
  json Ask(const std::string& line) {
    std::istringstream in(line + "\n");
    std::ostringstream out;
    driver::Serve(*game, in, out);
    return json::parse(out.str());
  }

  static void Cover(engine::Vec2 at, engine::Vec2 size) {
    toolkit::AddSprite(engine::ActiveScene(), "Cover", {"UI", "fade", at, size, 9}).FitCollider();
  }
};

TEST_F(DriverTest, PressesThroughRealHitTestingAndNamesTheObstacle) {
  Shot("sample");
  game->Press("OnCount");
  // The cover spans x 130 to 230 and the button 140 to 260, so a press can still land between 230
  // and 260.
  Cover({180, -400}, {100, 100});
  game->Press("Button");
  EXPECT_EQ(game->TextOf("Count"), "2") << "its right edge is still free";

  Cover({0, 0}, {640, 1136});
  EXPECT_EQ(Ask("press OnCount")["error"], "Button is covered by Cover");
  // The cover still lies on top, so this also fixes which of the two reasons is reported.
  engine::ActiveScene().Find("Button")->Get<engine::Collider>()->SetEnabled(false);
  EXPECT_EQ(Ask("press OnCount")["error"], "Button is disabled");
  EXPECT_EQ(Ask("press List/Beyond")["error"], "List/Beyond is out of view");
  EXPECT_EQ(Ask("press Nothing")["error"], "Nothing is absent");
  EXPECT_THROW(game->WaitAndPress("OnCount", 1), driver::Refusal);
  EXPECT_EQ(game->TextOf("Count"), "2");
}

TEST_F(DriverTest, SpeaksTheProtocol) {
  // The game stands at frame 1 after Launch and half a second is 30 steps, hence 31. The tap below
  // takes two more.
  EXPECT_EQ(Ask("wait 0.5"), json::parse(R"({"ok":true,"scene":"Sample","frame":31,"errors":0})"));
  EXPECT_EQ(Ask("tap 200 -400")["frame"], 33);
  EXPECT_EQ(Ask("events")["events"], json::parse(R"([{"kind":"sound","name":"se_decide01"}])"));
  // Reading the events empties the queue, so a second read finds nothing.
  EXPECT_EQ(Ask("events")["events"], json::array());

  const json widgets = Ask("ui")["widgets"];
  EXPECT_EQ(widgets.front()["path"], "Felt");
  EXPECT_EQ(widgets.back()["path"], "List/Clipped");
  EXPECT_THAT(widgets, testing::Contains(json::parse(R"({"path":"Button","x":200,"y":-400,"w":120,
      "h":80,"alpha":1,"touchable":true,"sprite":"button_main","message":"OnCount"})")));

  // Backspace has to remove the whole multi-byte さ, not its last byte.
  for (const char* line : {"press Name", "type 花 子さ", "key backspace", "key enter"}) Ask(line);
  EXPECT_EQ(game->TextOf("Name"), "花 子");

  base::LogError("an error made on purpose");
  EXPECT_EQ(Ask("pause")["errors"], TakeErrors().size());

  Ask("key back");
  EXPECT_EQ(Ask("events")["events"].back()["kind"], "quit");
  EXPECT_EQ(Ask("tap 0 0")["error"], "the game has quit");
}

TEST_F(DriverTest, RefusesMalformedCommandsWithoutAStep) {
  for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "wait 1e30", "tap 1",
                           "tap 1 2 3", "key any", "press", "clock inf", "\xff\xfe", "shot"}) {
    const json answer = Ask(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_EQ(answer["frame"], 1) << line;
  }
}

TEST_F(DriverTest, TheWallClockGoesWithTheStepsAndOutlastsARelaunch) {
  const auto now = [] { return engine::Provided<engine::Clock>().UtcNow(); };
  const base::DateTime start = now();
  Ask("wait 2");
  Ask("clock 3600");
  EXPECT_EQ(now() - start, 1h + 2s);
  Relaunch();
  // Relaunching may add a fraction of a second, which the floor drops.
  EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(now() - start), 1h + 2s);
}

}  // namespace
