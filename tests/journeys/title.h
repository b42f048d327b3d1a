/*
 * Provides the fixture for tests that play on the title scene: it serves content, taps the
 * connection and turns what the title draws into short strings to compare. A test serves its
 * content, launches, and calls Settle before it reads hearts or timer, because both are still
 * moving while the title opens. Arrive does all of that for a title without messages and also
 * drops the events so far.
 */
#pragma once

#include <fmt/core.h>

#include "app/transition_controller.h"
#include "journeys/start_up.h"
#include "scenes/title/title_controller.h"
#include "support/wiretap.h"

namespace journeys {

/// Content with every kind of message.
inline constexpr char kMessages[] = R"(
news = [{id = 12, date = "2025-01-01", title = "一", body = "news twelve"},
        {id = 15, date = "2025-01-01", title = "二", body = "news fifteen"}]
notice = [{id = 3, date = "2025-01-01", title = "三", body = "a notice"}]
warning = [{id = 7, body = "warning seven"},
        {id = 8, body = "warning eight"}]
gift = [{id = 1, date = "2025-01-01", body = "first gift", lives = 2},
        {id = 2, date = "2025-01-01", body = "second gift", art_id = "reiho_02"}]
)";

/// Journeys on the real title, whose server has no messages unless the test serves some.
class Title : public StartUp {
 protected:
  Title() {
    ServeContent(kNoMessages);
    // The hook runs during a launch, so wire is null until then. A test that sets its own
    // beforeFirstScene replaces this one and has no wire.
    options.beforeFirstScene = [this] { wire = support::Wiretap::Install(); };
  }

  static scenes::TitleController& Controller() { return InScene<scenes::TitleController>(); }

  /// Until the buttons are there and every heart is lit.
  void Settle() {
    game->WaitForScene("Title");
    // A failed ASSERT leaves Settle but not the test that called it, so later steps still run and
    // may fail as a consequence.
    ASSERT_TRUE(
        game->WaitUntil([] { return Controller().state == scenes::TitleController::UPDATE; }));
    game->Wait(3.2f);
  }
  void Arrive() {
    LaunchToTitle();
    Settle();
    game->TakeEvents();
  }
  /// Leaves and comes back, as from a menu.
  void Revisit() {
    app::TransitionController::LoadLevel("Title");
    // The old title is still the current scene at first. Without waiting for Transition, the wait
    // for Title could end before the change has begun.
    game->WaitForScene("Transition");
    game->WaitForScene("Title");
  }
  void Spend(int lives) {
    // The lives are taken by requests, behind the title's back; the visit that follows makes it
    // show the new number.
    for (int i = 0; i < lives; ++i) Send(Request::USE_LIFE);
    Revisit();
    Settle();
    game->TakeEvents();
  }
  void ServeGift(int lives, int lifeCase, std::string_view rules = "") {
    // The rules stand before the [[gift]] header because in TOML a key after it would belong to
    // the gift.
    ServeContent(
        fmt::format("{}\nnews = []\n[[gift]]\nid = 1\ndate = '2025-01-01'\nbody = '贈り物'\nlives "
                    "= {}\nlife_case = {}",
                    rules, lives, lifeCase));
  }
  void Confirm(std::string_view text) {
    // Successive messages share the button's name, so waiting for the text ensures that the press
    // confirms the intended one.
    game->WaitForText(text);
    game->Press("OnButtonConfirm");
  }

  /// Each heart's frame: "33300" is three of five lit.
  std::string Hearts() const {
    std::string frames;
    for (const auto& widget : game->Widgets()) {
      // The last character of the sprite's name is the frame: 0 is an empty heart and 3 a lit one.
      if (widget.path.find("/Hearts/") != std::string::npos) frames += widget.sprite->back();
    }
    return frames;
  }
  /// Empty while it is hidden.
  std::string Timer() const {
    std::string digits;
    for (const std::string digit : {"M1", "M2", "S1", "S2"}) {
      if (const auto widget = game->Find("HeartTime/" + digit)) digits += *widget->sprite;
    }
    return digits;
  }
  std::string Surplus() const {
    return game->Find("HeartPlus/Count") ? game->TextOf("HeartPlus/Count") : "";
  }
  std::string StartCaption() const {
    const auto caption = game->Find("GameStartButton/Msg");
    // Without a start button the caption is read from the button for missing lives; value() throws
    // if neither is there.
    return caption ? *caption->sprite : *game->Find("HeartShortButton/Msg").value().sprite;
  }
  void OfferVideo() {
    game->WaitAndPress("OnInputPresentButton");
    game->WaitAndPress("OnConfirm");
  }

  std::shared_ptr<support::Wiretap> wire;
};

}  // namespace journeys
