#pragma once

#include <vector>

#include "data/art.h"
#include "table/game_rank.h"
#include "table/result_grid_contents.h"

namespace table {

/// Shows who has won a round and with what, books the round's statistics, and offers what comes
/// next. It reads the round from the saved match.
class GameResultViewer final : public engine::Component {
 public:
  static constexpr float POS_Y_OFFSET = 100;
  static constexpr float SET_EFFECT_DELAY_LONG = 0.5f, SET_EFFECT_DELAY_SHORT = 0.15f;

  engine::Routine SetResult(int koikoiNum);
  /// Switches between the result and a look at the table.
  void ChangeActive();
  void ChangeActiveAll(bool active);
  void RemoveResult();
  /// Locks the buttons, counts the lost streak down and leaves for the title.
  engine::Routine Lose2Title();

  /// The result is complete and showing.
  bool fieldCheck = false;
  /// `RANK_D` after a loss.
  data::ArtRank rank = data::ArtRank::RANK_D;
  int totalPoint = 0;

  engine::Template resultGridContentsPrefab;
  engine::Ref<engine::Node> labels, fade;
  engine::Ref<GameRank> gameRank;
  engine::Ref<toolkit::Panel> uiPanel, grids;
  /// Drags the rows, while they overflow.
  engine::Ref<engine::Collider> gridsTouch;
  /// The light behind a win's headline.
  engine::Ref<engine::Node> celebration;
  engine::Ref<engine::Node> buttonFieldCheck, buttonTitle, buttonRetry, buttonGacha,
      buttonLoseTitle, buttonLoseRetry;
  engine::Ref<toolkit::Sprite> buttonFieldCheckMsgSp, resultSp;
  engine::Ref<engine::Node> victoryChainNum;
  engine::Ref<toolkit::Label> totalPointLabel, victoryChainNumLabel, victoryChainMsg;
  engine::AudioClip resultWinJingle, resultLoseJingle, periodSe;

 private:
  void WhenEnabled() override;
  void Clear();
  void FitToHeight(int viewHeight);
  void ShowHeadline(std::string_view sprite);
  engine::Routine AnnounceLoss();
  engine::Routine AnnounceWin(int streak);
  engine::Routine ShowRows(game::KkWinningHandData::List winningList);
  engine::Routine ShowTotal(float rowsHeight);
  engine::Routine ShowRankAndStreak(int streak);
  void ShowBonusMessage(int streak);
  void OfferButtons(int streak);
  void ShowButtons(bool shown);
  engine::Routine CountDown(int from);

  std::vector<engine::Ref<ResultGridContents>> resultGridContents;
  bool won = false;
  /// This win earns a picture.
  bool gachaActive = false;
};

/// Adds the screen with nothing showing. It takes the next two panel depths above its parent's; its
/// buttons send their messages to `receiver`.
GameResultViewer& AddGameResultViewer(engine::Node& parent, engine::Node& receiver);

}  // namespace table
