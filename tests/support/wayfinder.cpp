#include "support/wayfinder.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "engine/scenes.h"
#include "support/player_bot.h"
#include "table/game_dialog.h"
#include "table/game_result_viewer.h"

namespace support {
namespace {

using driver::Driver;
/// Messages and ends of paths, the most wanted first.
using Ways = std::span<const std::string_view>;

// clang-format off
/// What closes a dialog, or leads on where there is only one way.
constexpr std::string_view kWaysOn[] = {
    // adverts and errors
    "CloseAdvert", "SkipAdvert", "OnInputButtonErrorDirlogConfirm", "OnInputButtonErrorDirlogBack",
    "OnInputButtonErrorDirlogQuit",
    // start-up
    "DebugOnInputButtonSelectRestoreYes", "OnButtonCreateUser", "OnButtonBack",
    // title and survey
    "OnButtonDialogExitBack", "OnButtonConfirm", "OnCancel", "OnCloseLeaderboards",
    "OnButtonDialogDownloadNo", "OnButtonDialogOnlineNo", "OnInputDialogGooglePlayLoginNo",
    "OnInputButtonEnjoyNo", "OnButtonReviewConfirm", "OnButtonReviewAfter",
    // options, rules and records
    "OnHelpDialogOkButton", "OnDialogOkButton", "OnConfirmDialogCancelButton", "OnClickEventConfirm",
    "OnButtonEventCancel", "OnButtonEventCreateCancel", "OnButtonEventCreateConfirm",
    "OnButtonEventInheritCancel", "OnBackButton",
    // collection and present
    "OnButtonDetailBack", "OnButtonInfoBack", "OnButtonSceneBack", "OnButtonPresentTouch",
    "OnButtonVictoryChain", "OnButtonTubuyakiCancel",
    // table
    "YakuListClose", "OnButtonSelectCancel"};
constexpr std::string_view kWaysToTitle[] = {
    "OnButtonPauseOk", "中断", "OnButtonPause", "OnButtonTitleRankC",
    "OnButtonLoseTitle", "OnButtonGacha", "OnButtonTitle"};
constexpr std::string_view kWaysToTable[] = {
    "OnButtonPauseCancel", "MenuBack", "OnButtonGameStart", "OnButtonStart",
    "OnButtonGame"};
/// These switch to and fro, so they are tried only when nothing else has turned up for a while.
constexpr std::string_view kToggles[] = {"OnButtonFieldCheck", "OnButtonArtSelect"};
// clang-format on

constexpr float kSecondsPerLook = 0.5f;
constexpr int kMostLooks = 400, kLooksBeforeToggle = 8;

bool PressFirstOf(Driver& game, std::initializer_list<Ways> lists) {
  // Aiming is slow, so one list of the screen sorts out what is not there at all.
  std::vector<driver::WidgetInfo> touchable = game.Widgets();
  std::erase_if(touchable, [](const auto& widget) { return !widget.touchable; });
  for (const Ways ways : lists) {
    for (const std::string_view way : ways) {
      const auto isMeant = [way](const auto& w) {
        return w.message == way || w.path.ends_with(way);
      };
      if (!std::ranges::any_of(touchable, isMeant) || !game.CanPress(way)) continue;
      game.Press(way);
      return true;
    }
  }
  return false;
}

bool IsAtTable(const Driver& game) {
  return game.Scene() == "Game" && !engine::IsSceneLoadPending();
}

/// The table's question can be dragged so far aside that an answer leaves the screen.
bool PullQuestionBack(Driver& game) {
  const engine::Node& dialog = Match().gameDialog->GetNode();
  const auto canPressBoth = [&game](auto no, auto yes) {
    return game.CanPress(no) && game.CanPress(yes);
  };
  if (!dialog.IsActive() || canPressBoth("OnButtonNoneKoikoi", "OnButtonKoikoi") ||
      canPressBoth("OnButtonPauseCancel", "OnButtonPauseOk")) {
    return false;
  }
  const auto grip = driver::AimAt(dialog.Path()).point;
  if (grip) game.Drag(*grip, *grip - engine::Vec2{dialog.position});
  return true;
}

void Find(Driver& game, std::string_view goal, Ways ways, const std::function<bool()>& arrived) {
  PlayerBot bot(game, 1);
  int idleLooks = 0;
  for (int look = 0; look < kMostLooks; ++look) {
    if (game.HasQuit() || arrived()) return;
    if ((IsAtTable(game) && PullQuestionBack(game)) || PressFirstOf(game, {kWaysOn, ways})) {
      idleLooks = 0;
    } else if (IsAtTable(game) && PlayerBot::IsAwaited()) {
      bot.Decide();
    } else if (++idleLooks % kLooksBeforeToggle == 0 && !PressFirstOf(game, {kToggles})) {
      game.Tap({0, 0});  // on a picture that fills the screen
    }
    game.Wait(kSecondsPerLook);
  }
  throw driver::Refusal(fmt::format("{} cannot be reached (the scene {} shows: {})", goal,
                                    game.Scene(), fmt::join(game.Texts(), " | ")));
}

}  // namespace

void FindTitle(Driver& game) {
  const auto isOpen = [&game] {
    return game.Scene() == "Title" && game.CanPress("OnButtonOption");
  };
  Find(game, "the title", kWaysToTitle, isOpen);
}

void FindTable(Driver& game) {
  Find(game, "the table", kWaysToTable, [&game] {
    if (!IsAtTable(game) || game.CanPress("OnButtonSelectCancel")) return false;
    return Match().inputMnanager->execFlg || Match().resultViewer->fieldCheck;
  });
}

}  // namespace support
