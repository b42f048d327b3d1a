/*
 * Plays the part of an online games service, with a tab-separated file in the data folder holding
 * the best score of each board. A report is saved at once, but its answer goes through a helper
 * component and arrives in a later step. Showing the boards reads the file afresh, so the only
 * state kept here is whether the player has signed in. That state matters to reports alone: the
 * boards open without it.
 */
#include "desktop/local_games_service.h"

#include <fmt/core.h>

#include <map>

#include "app/back_key.h"
#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "engine/scenes.h"
#include "table/money_text.h"
#include "ui/theme.h"

namespace desktop {
namespace {

using engine::Node;
using Scores = std::map<std::string, int64_t>;

constexpr int kViewPanel = ui::kLoadingPanel + 100;
constexpr engine::Vec2 kRowSize{488, 112};
// Rows centre on 132, 8 and -116; a pitch of 124 leaves 12 units between rows 112 high.
constexpr float kFirstRowY = 132, kRowPitch = 124;

std::string ScoreFile() { return engine::DataFolder() + "/leaderboards.tsv"; }

// A missing file gives no scores. A line whose last field is not a number is skipped, and if a
// board is listed twice the later line wins.
Scores LoadScores() {
  Scores scores;
  for (const std::string& line : base::Split(base::ReadFile(ScoreFile()).value_or(""), '\n')) {
    const std::vector<std::string> fields = base::Split(line, '\t');
    if (const auto score = base::ParseNumber<int64_t>(fields.back()))
      scores[fields.front()] = *score;
  }
  return scores;
}

// True also when the stored score is at least as good; false only when writing fails. With 300
// stored, 250 or 300 leaves the file alone, while 301 rewrites it with every board.
bool KeepIfBest(const std::string& boardId, int64_t score) {
  Scores scores = LoadScores();
  if (scores.contains(boardId) && scores[boardId] >= score) return true;
  scores[boardId] = score;
  std::string text;
  for (const auto& [id, best] : scores) text += fmt::format("{}\t{}\n", id, best);
  return base::WriteFile(ScoreFile(), text);
}

/// The service answers in a later step, as a remote one would.
void Later(std::function<void()> action) {
  struct Courier final : engine::Component {};
  engine::Service<Courier>("GamesService").After(0, std::move(action));
}

/// The three boards above whatever scene is showing, until the player closes them.
class BoardView final : public engine::Component {
 public:
  BoardView() {
    for (const char* message : {"OnCloseLeaderboards", "OnBackKey"}) {
      // Not at once: the scene behind must not hear the same key.
      Receive(message, [this](auto&) { After(0, [this] { GetNode().Destroy(); }); });
    }
  }
};

void AddRow(Node& parent, int index, std::string_view title, const std::string& value) {
  Node& row = toolkit::AddSprite(parent, fmt::format("Board{}", index + 1),
                                 {.atlas = "UI",
                                  .sprite = "panel",
                                  .at = {0, kFirstRowY - kRowPitch * static_cast<float>(index)},
                                  .size = kRowSize,
                                  .depth = ui::kPlateDepth + 1})
                  .GetNode();
  ui::AddBody(
      row, "Title",
      {.text = title, .at = {-220, 26}, .pivot = toolkit::Pivot::Left, .color = ui::kFadedPaper});
  ui::AddHeading(row, "Score",
                 {.text = value,
                  .at = {220, -20},
                  .size = {440, 48},
                  .pivot = toolkit::Pivot::Right,
                  .fontSize = 36});
}

}  // namespace

void LocalGamesService::Authenticate(Callback onEnd) {
  // The flag is set together with the answer, so a score reported before then is refused.
  Later([this, onEnd] {
    signedIn = true;
    onEnd(true);
  });
}

void LocalGamesService::ReportScore(int64_t score, const std::string& boardId, Callback onEnd) {
  if (signedIn) engine::ReportOutput("score", fmt::format("{}={}", boardId, score));
  // The score is saved here and only the answer waits. Without a sign-in `KeepIfBest` is not
  // called, so the file stays as it was and the answer is false.
  Later([onEnd, kept = signedIn && KeepIfBest(boardId, score)] { onEnd(kept); });
}

void LocalGamesService::ShowLeaderboards() {
  // Asking again while the boards are open leaves the present view as it is.
  if (engine::InstanceSlot<BoardView>()) return;
  const ui::Dialog view = ui::AddDialog(
      engine::PersistentRoot(), "Leaderboards",
      {.heading = "ランキング　自己ベスト", .size = {560, 660}, .panelDepth = kViewPanel});
  engine::InstanceSlot<BoardView>() = view.node.Add<BoardView>();
  view.node.Add<engine::InputShield>();
  view.node.Add<app::BackKey>();

  const Scores scores = LoadScores();
  // `write` adds the unit to the digits, so a chain of 12 reads "12連勝". A board without a stored
  // score gets the fixed text instead of a zero.
  const auto best = [&scores](const std::string& boardId, auto write) {
    return scores.contains(boardId) ? write(std::to_string(scores.at(boardId))) : "記録なし";
  };
  const base::Settings& settings = engine::Settings();
  AddRow(view.node, 0, "コレクションの総資産",
         best(settings.scoreBoardIdGetTotalRyo, table::MoneyText));
  AddRow(view.node, 1, "獲得した文数の合計",
         best(settings.scoreBoardIdGetTotalMon, [](auto digits) { return digits + "文"; }));
  AddRow(view.node, 2, "最大連勝数",
         best(settings.scoreBoardIdVictoryChainNum, [](auto digits) { return digits + "連勝"; }));
  ui::AddButton(view.node, "Close",
                {.look = ui::kMainButton,
                 .caption = "txt_close",
                 .at = view.OnlyButton(),
                 .message = "OnCloseLeaderboards",
                 .target = view.node});
  // Comes last, when the rows and the button are all in place.
  view.node.SetActive(true);
}

}  // namespace desktop
