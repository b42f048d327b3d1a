#pragma once

#include <fmt/core.h>

#include "journeys/start_up.h"
#include "support/wiretap.h"

namespace journeys {

/// Journeys from the real title into the options, rules and records scenes.
class ListScenes : public StartUp {
 protected:
  ListScenes() {
    ServeContent(std::string(kNoMessages) + "debug_lives = true");
    options.beforeFirstScene = [this] { wire = support::Wiretap::Install(); };
  }

  void Enter(std::string_view button, std::string_view scene) {
    game->WaitAndPress(button);
    game->WaitForScene(scene);
    game->Step(2);
  }
  void OpenOptions() { Enter("OptionButton", "Option"); }
  void GoBack(std::string_view scene = "Title") { Enter("OnBackButton", scene); }

  static std::string Row(int row, std::string_view part) {
    return fmt::format("Row{}/{}", row, part);
  }

  /// Drags the list until the row is well in view.
  void ScrollTo(int row) {
    const engine::Node& node =
        *engine::ActiveScene().Find(fmt::format("MainPanel/List/Grid/Row{}", row));
    for (int drags = 0; drags < 20; ++drags) {
      const float y = node.WorldPosition().y;
      if (y > -410 && y < 330) return;
      const float from = y < 0 ? -350 : 300, to = from - std::clamp(y, -650.f, 650.f);
      game->Down({0, from});
      game->Move({0, to});
      game->Wait(0.3f);  // a finger at rest leaves no momentum
      game->Up({0, to});
      game->Wait(0.6f);
    }
    FAIL() << "cannot reach row " << row;
  }
  void PressRow(int row, std::string_view button = "txt_jikkou") {
    ScrollTo(row);
    game->Press(Row(row, "Buttons/") + std::string(button));
  }
  /// Opens a row's help and closes it again; returns its title and its text.
  std::pair<std::string, std::string> ReadHelp(int row) {
    ScrollTo(row);
    game->Press(Row(row, "Help"));
    Shot(fmt::format("{}_help_{:02}", game->Scene(), row));
    std::pair help{game->TextOf("HelpDialog/Top/Heading"), game->TextOf("HelpDialog/Text")};
    const driver::WidgetInfo plate = *game->Find("HelpDialog/Plate");
    EXPECT_LE(plate.size.y / 2, 468) << "the help of row " << row << " runs under the banner";
    EXPECT_FALSE(game->CanPress("OnBackButton"));
    game->Press("Ok");
    return help;
  }

  std::shared_ptr<support::Wiretap> wire;
};

}  // namespace journeys
