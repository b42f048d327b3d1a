/*
 * Plays the end of a round as a chain of coroutines. SetResult clears the last result and scores
 * the winner's cards, then awaits the headline, the rows with their total, and the rank with the
 * streak before it offers the buttons. The outcome fields are settled early in that chain; later
 * steps and the button logic read them. Statistics are booked step by step, so a chain cut short
 * leaves some uncounted. Afterwards ChangeActive toggles the view, and Lose2Title leaves after a
 * loss.
 */
#include "table/game_result_viewer.h"

#include "ads/ad_manager_app.h"
#include "app/transition_controller.h"
#include "base/log.h"
#include "base/text.h"
#include "data/option_data.h"
#include "data/server_art_data.h"
#include "data/server_data.h"
#include "table/round_records.h"
#include "table/screen_parts.h"
#include "tween/my_tween.h"
#include "ui/theme.h"

namespace table {
namespace {

using data::ArtRank;
using data::KkRecordData;
using engine::Node;
using engine::Routine;
using engine::Seconds;
using engine::Vec3;
using game::KkWinningHandData;
using tween::MyTween;

constexpr float kLoseButtonX = 150;
constexpr float kStreakBesideRankX = 170;
constexpr float kRowInterval = 0.5f;

/// Empty when an index names no card of the table.
std::optional<game::Piles> Rebuild(const data::MatchSnapshot::Piles& captures) {
  game::Piles piles;
  for (size_t kind = 0; kind < piles.size(); ++kind) {
    piles[kind] = game::CardsOf(game::CardsAt(captures[kind]));
    // A shorter list means that some index found no card, and one such index makes the whole set
    // unusable.
    if (piles[kind].size() != captures[kind].size()) return std::nullopt;
  }
  return piles;
}

// A hand still at its starting size has played no card, so the dealt cards themselves are scored;
// otherwise the captured piles are.
KkWinningHandData::List YakuOf(const std::vector<int>& hand, const game::Piles& piles) {
  if (hand.size() == KkWinningHandData::kStartHandSize) {
    return KkWinningHandData::GetStartWinningHandDataList(game::CardsOf(game::CardsAt(hand)));
  }
  return KkWinningHandData::GetWinningHandDataList(piles, false);
}

void Count(KkRecordData::RecordParam param, int amount = 1) {
  Records().recordData().AddDicRecordParam(param, amount);
}

// Splits each table index into month and card: with four cards a month, index 13 counts as month
// 3, card 1, both from zero.
void CountCaptures() {
  for (const auto& pile : Match().getSelfCardIndexsList) {
    for (const int index : pile) {
      Records().generalData().AddCardCount(index / game::KkCard::kPerMonth,
                                           index % game::KkCard::kPerMonth);
    }
  }
}

void ShowHouseBanner(bool shown) { ads::AdManagerApp::instance().SetVisibleBunnerCorvane(shown); }

}  // namespace

void GameResultViewer::WhenEnabled() { ShowHouseBanner(false); }

Routine GameResultViewer::SetResult(int koikoiNum) {
  Clear();
  const data::KkGameData& match = Match();
  const auto ownPiles = Rebuild(match.getSelfCardIndexsList);
  const auto enemyPiles = Rebuild(match.getEnemyCardIndexsList);
  // Cards that cannot be rebuilt end the run before anything is announced or counted.
  if (!ownPiles || !enemyPiles) {
    fieldCheck = true;
    co_return;
  }
  const int streak = match.victoryChainNum;
  won = match.currentPlayer == data::PLAYER_TYPE_SELF;
  const auto winningList = won ? YakuOf(match.handSelfCardIndexs, *ownPiles)
                               : YakuOf(match.handEnemyCardIndexs, *enemyPiles);
  totalPoint = KkWinningHandData::TotalPoint(winningList);
  rank = won ? data::ServerArtData::GetArtRank(totalPoint) : ArtRank::RANK_D;
  labels->SetActive(true);
  celebration->SetActive(won);

  if (won) {
    co_await AnnounceWin(streak);
  } else {
    co_await AnnounceLoss();
  }
  co_await ShowRows(winningList);
  co_await ShowRankAndStreak(streak);
  ShowBonusMessage(streak);

  Count(KkRecordData::PLAY_NUM);
  if (won) {
    Count(KkRecordData::KOIKOI_NUM, koikoiNum);
    CountCaptures();
  }
  OfferButtons(streak);
  PlaySe(periodSe);
  fieldCheck = true;
}

// The rows are moved out of the member before they are destroyed, so it keeps no reference to a
// dead node. ChangeActiveAll hides the fade too, hence its return afterwards.
void GameResultViewer::Clear() {
  for (const auto& row : std::exchange(resultGridContents, {})) {
    row->Remove();
    row->GetNode().Destroy();
  }
  totalPoint = 0;
  gachaActive = false;
  ChangeActiveAll(false);
  fade->SetActive(true);

  // Scrolling moves the panel one way and its clip the other.
  Node& window = grids->GetNode();
  window.Get<toolkit::ScrollView>()->ResetPosition();
  window.position.y = 0;
  grids->clip = engine::Rect::Around({0, 0}, grids->clip->Size());
}

// Full size holds from a height of 1140 up. A height of 912 gives 456 / 570 = 0.8, and the panel
// then sits at 45 * 0.8 = 36.
void GameResultViewer::FitToHeight(int viewHeight) {
  const float scale = std::min(viewHeight * 0.5f / 570, 1.f);
  uiPanel->GetNode().scale = Vec3{scale};
  uiPanel->GetNode().position = {0, 45 * scale, 0};
}

void GameResultViewer::ShowHeadline(std::string_view sprite) {
  resultSp->SetSpriteName(sprite);
  resultSp->MakePixelPerfect();
  resultSp->color.a = 1;
}

Routine GameResultViewer::AnnounceLoss() {
  constexpr float kSwell = 1.5f;
  FitToHeight(engine::Screen::Current().rootHeight);
  ShowHeadline("gameover");
  Count(KkRecordData::LOSE_NUM);
  PlaySe(resultLoseJingle);
  resultSp->color.a = 0;
  MyTween::Add(resultSp->GetNode(), kSwell).Scale(Vec3{1.2f}).FadeIn().OnFinish +=
      [this] { MyTween::Add(resultSp->GetNode(), 0.3f).Scale(Vec3{1}, MyTween::EaseExpoIn); };
  co_await Seconds{kSwell};
}

Routine GameResultViewer::AnnounceWin(int streak) {
  const bool prizeRank = rank <= ArtRank::RANK_B;
  // With the option on, ranks up to B earn the picture outright; rank C needs a win that completes
  // a multiple of kBonusStreak. The streak passed in excludes this win, hence the added 1.
  gachaActive = Records().optionData().IsOn(data::KkOptionData::GACHA) &&
                (prizeRank || (rank == ArtRank::RANK_C && (streak + 1) % kBonusStreak == 0));
  if (gachaActive && prizeRank) {
    uiPanel->GetNode().scale = Vec3{1};
  } else {
    FitToHeight(ui::UIMyAnchor::GetViewHeight());
  }
  ShowHeadline("win");
  Count(KkRecordData::WIN_NUM);
  PlaySe(resultWinJingle);
  resultSp->GetNode().scale = Vec3{4};
  MyTween::Add(resultSp->GetNode(), 0.4f).Scale(Vec3{1});
  co_await Seconds{SET_EFFECT_DELAY_LONG};
}

Routine GameResultViewer::ShowRows(KkWinningHandData::List winningList) {
  base::LogDebug("SetResult winningList.cnt:{}", winningList.size());
  const float window = std::round(grids->clip->Size().y);
  const float needed = winningList.size() * POS_Y_OFFSET;
  const float rowsHeight = std::min(needed, window);
  gridsTouch->SetEnabled(needed > window);

  float end = 0;
  for (int index = 0; const KkWinningHandData& yaku : winningList) {
    Node& node = grids->GetNode().Instantiate("Row", resultGridContentsPrefab);
    // Rows are centred on the panel: three in a window 400 high give rowsHeight 300 and centres at
    // 100, 0 and -100. Overflowing rows start at the window's top edge.
    node.position.y = (rowsHeight - POS_Y_OFFSET) / 2 - index * POS_Y_OFFSET;
    // In a window 400 high the fifth row ends at 500, so it is the first to be given the scroll
    // view.
    const bool belowWindow = (index + 1) * POS_Y_OFFSET > window;
    auto* row = node.Get<ResultGridContents>();
    auto* view = belowWindow ? grids->GetNode().Get<toolkit::ScrollView>() : nullptr;
    end = std::max(end, row->SetWinningData(yaku, index++ * kRowInterval, view));
    resultGridContents.emplace_back(row);
    if (won) Records().recordData().AddDicWinningNum(yaku.winningType);
  }
  co_await Seconds{end + SET_EFFECT_DELAY_LONG};
  co_await ShowTotal(rowsHeight);
}

Routine GameResultViewer::ShowTotal(float rowsHeight) {
  // Leaves 8 units under the rows: with rowsHeight 300 and font size 40 the label is at -178,
  // which is 20 + 8 below the edge at -150.
  totalPointLabel->GetNode().position.y = -(rowsHeight + totalPointLabel->fontSize + 16) / 2;
  totalPointLabel->GetNode().SetActive(true);
  totalPointLabel->text = fmt::format("合計 {}文", totalPoint);
  if (won) Count(KkRecordData::GET_MON, totalPoint);
  PlaySe(periodSe);
  co_await Seconds{SET_EFFECT_DELAY_LONG};
}

Routine GameResultViewer::ShowRankAndStreak(int streak) {
  ads::AdManagerApp::instance().ReloadBunner();
  KkRecordData& record = Records().recordData();
  if (won) {
    record.AddDicRankNum(rank);
    gameRank->GetNode().SetActive(true);
    gameRank->PlayLeftInAnimetion(rank);
    co_await Seconds{1.2f};
  }
  const int shown = won ? streak + 1 : streak;
  // An empty text marks a streak that is not shown; ChangeActive tests it before it brings the
  // counter back.
  victoryChainNumLabel->text = shown >= 2 ? std::to_string(shown) : "";
  if (shown >= 2) {
    victoryChainNum->position.x = won ? kStreakBesideRankX : 0;
    victoryChainNum->SetActive(true);
    PlaySe(periodSe);
    co_await Seconds{SET_EFFECT_DELAY_SHORT};
  }
  if (won && record.GetDicRecordParamValue(KkRecordData::VICTORY_CHAIN_MAX) < shown) {
    record.SetDicRecordParam(KkRecordData::VICTORY_CHAIN_MAX, shown);
  }
}

// Announces the wins missing to the next multiple of kBonusStreak. If that were 5, a third win in
// a row would announce 2 more. A first win and a win that reaches the multiple say nothing; after
// a loss the streak must be at least kBonusStreak.
void GameResultViewer::ShowBonusMessage(int streak) {
  const int sinceBonus = (won ? streak + 1 : streak) % kBonusStreak;
  const bool shown = won ? sinceBonus != 0 && streak >= 1 : streak >= kBonusStreak;
  victoryChainMsg->text =
      shown ? fmt::format("あと{}勝で連勝ボーナス!!", kBonusStreak - sinceBonus) : "";
  victoryChainMsg->color.a = shown ? 1 : 0;
  victoryChainMsg->GetNode().SetActive(shown);
}

void GameResultViewer::OfferButtons(int streak) {
  buttonFieldCheck->SetActive(true);
  buttonLoseTitle->position.x = CanRetry() ? -kLoseButtonX : 0;
  buttonLoseRetry->position.x = kLoseButtonX;
  ShowButtons(true);
  // A loss with a short streak closes the match: its count and state are reset before SaveRound
  // runs. A longer streak is left as it is here.
  if (!won && streak <= kLongestWithoutRetry) {
    Match().victoryChainNum = 0;
    Match().gameState = data::GAME_STATE_INIT;
    SaveRound(data::KkPlayHistoryData::TYPE_LOSE, totalPoint);
  }
  // The banner stays hidden only for a picture earned by rank B or better, the case in which
  // AnnounceWin keeps the panel at full scale.
  if (!gachaActive || rank == ArtRank::RANK_C) ShowHouseBanner(true);
}

// The win, picture and loss buttons exclude each other: only AnnounceWin can set gachaActive, so
// it implies a win.
void GameResultViewer::ShowButtons(bool shown) {
  SetActiveAll({buttonTitle, buttonRetry}, shown && won && !gachaActive);
  buttonGacha->SetActive(shown && gachaActive);
  buttonLoseTitle->SetActive(shown && !won);
  buttonLoseRetry->SetActive(shown && !won && CanRetry());
}

void GameResultViewer::ChangeActive() {
  fieldCheck = !fieldCheck;
  buttonFieldCheckMsgSp->SetSpriteName(fieldCheck ? "txt_ba" : "txt_kekka");
  buttonFieldCheckMsgSp->MakePixelPerfect();
  SetActiveAll({fade, labels}, fieldCheck);
  gameRank->GetNode().SetActive(fieldCheck && won);
  ShowButtons(fieldCheck);
  if (!victoryChainNumLabel->text.empty()) victoryChainNum->SetActive(fieldCheck);
  if (!victoryChainMsg->text.empty()) victoryChainMsg->GetNode().SetActive(fieldCheck);
}

void GameResultViewer::ChangeActiveAll(bool active) {
  SetActiveAll({fade, gameRank->GetNode(), buttonFieldCheck, buttonTitle, buttonRetry, buttonGacha,
                buttonLoseTitle, labels, victoryChainNum, victoryChainMsg->GetNode(),
                totalPointLabel->GetNode()},
               active);
  buttonLoseRetry->SetActive(active && CanRetry());
}

// Only hides the screen; the rows live on until the next SetResult calls Clear.
void GameResultViewer::RemoveResult() {
  ShowHouseBanner(false);
  fieldCheck = false;
  ChangeActiveAll(false);
}

Routine GameResultViewer::Lose2Title() {
  for (const auto& button : {buttonFieldCheck, buttonLoseTitle, buttonLoseRetry}) {
    ui::DisableButton(button.Get());
  }
  const auto streak = base::ParseNumber(victoryChainNumLabel->text);
  if (streak && victoryChainNum->IsActive()) co_await CountDown(*streak);

  data::KkGeneralData& general = Records().generalData();
  // The raised count is saved before the level is left. A due value of 3 requests the ad once the
  // count has reached 3; a value of 0 turns it off.
  const int losses = general.AddInt(data::KkGeneralData::AD_INTERSTITIAL_CNT, 1);
  general.OnSave();
  const int due = data::ServerData::instance().interstitialDisplayNum;
  app::TransitionController::showInterstitialFlg() = due > 0 && losses >= due;
  app::TransitionController::onInterstitialFinish() = nullptr;
  app::TransitionController::LoadLevel("Title");
}

Routine GameResultViewer::CountDown(int from) {
  if (!victoryChainMsg->text.empty()) MyTween::Add(victoryChainMsg->GetNode(), 0.5f).FadeOut();
  co_await Seconds{0.1f};
  // Each wait is 0.7 times the last, so 3, 2 and 1 stay for 0.5, 0.35 and 0.245 seconds. At most
  // 18 numbers pass before the wait drops below the limit; a longer streak then jumps to 0 after
  // about 1.7 seconds.
  for (float wait = 0.5f; from > 0 && wait > 0.001f; wait *= 0.7f) {
    victoryChainNumLabel->text = std::to_string(from--);
    PlaySe(periodSe);
    co_await Seconds{wait};
  }
  victoryChainNumLabel->text = "0";
  co_await Seconds{SET_EFFECT_DELAY_SHORT};
}

}  // namespace table
