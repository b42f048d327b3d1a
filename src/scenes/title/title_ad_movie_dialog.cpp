/*
 * Trades a watched advert for a life, in one coroutine framed by two server reports. Open makes
 * the offer, OnConfirm starts EarnLife, and that ends in SetResult, which switches to the small
 * layout with the outcome. Report and the movie callback both write failed, which decides whether
 * the next stage runs, while movieRunning holds the coroutine until the callback arrives.
 */
#include "scenes/title/title_ad_movie_dialog.h"

#include <fmt/format.h>

#include "ads/ad_manager_app.h"
#include "data/heart_data.h"
#include "data/user_life_data.h"

namespace scenes {
namespace {

using engine::Vec3;
using Request = server::ConnectWebRequestObject;

constexpr char PRESENT_MSG[] =
    "★ライフプレゼント★\n\n広告をみてライフを回復しよう！\n\n"
    "プレゼントボタンをタップすると、\n動画広告が再生されます。\n\n"
    "複数の動画広告が、連続で\n再生される場合があります。\n\n"
    "動画広告を最後まで見ると\nライフが１つ回復します。";
constexpr char kPreparationNote[] = "\n\n準備中です少々お待ち下さい";
constexpr char RESULT_SUCCESS_MSG_FORMAT[] = "ライフを１つ回復しました。\n\n現在のライフ{0}個";
constexpr char RESULT_DEFAULT_MSG[] = "広告を準備中のため、\nもう少々お待ち下さい";

constexpr Vec3 BG_SCALE_BIG{600, 680, 1}, BG_SCALE_SMALL{600, 380, 1};
constexpr Vec3 TEXT_POS_BIG{0, 290, 0}, TEXT_POS_SMALL{0, 140, 0};
constexpr float BUTTON_POS_Y_BIG = -280, BUTTON_POS_Y_SMALL = -130;

std::string PREPARATION_MSG() { return std::string(PRESENT_MSG) + kPreparationNote; }

}  // namespace

TitleAdMovieDialog::TitleAdMovieDialog() {
  Receive("OnConfirm", &TitleAdMovieDialog::OnConfirm);
  Receive("OnCancel", &TitleAdMovieDialog::OnCancel);
}

void TitleAdMovieDialog::Open() {
  GetNode().SetActive(true);
  SetBgSize(true);
  if (initFlg) return Show(PRESENT_MSG, true);
  // The first opening shows the note with the confirm button alone. The deferred call then sets
  // initFlg, so later openings go straight to the offer.
  Show(PREPARATION_MSG(), false);
  After(0, [this] {
    initFlg = true;
    Show(PRESENT_MSG, true);
  });
}

void TitleAdMovieDialog::Close() {
  onClose.RaiseOnce();
  GetNode().SetActive(false);
}

void TitleAdMovieDialog::Show(std::string message, bool offer) {
  label->text = std::move(message);
  for (const auto& button : {viewButton, cancelButton}) {
    button->GetNode().SetActive(offer);
    // Undoes the lock that OnConfirm put on these two, which would otherwise last into the next
    // offer.
    button->SetClickable(true);
  }
  confirmButton->GetNode().SetActive(!offer);
}

void TitleAdMovieDialog::SetBgSize(bool bigFlg) {
  const Vec3 size = bigFlg ? BG_SCALE_BIG : BG_SCALE_SMALL;
  bgSp->SetSize(size.x, size.y);
  label->GetNode().position = bigFlg ? TEXT_POS_BIG : TEXT_POS_SMALL;
  for (const auto& button : {viewButton, cancelButton, confirmButton}) {
    button->GetNode().position.y = bigFlg ? BUTTON_POS_Y_BIG : BUTTON_POS_Y_SMALL;
  }
  ruleSp->SetEnabled(bigFlg);
  heartSp->SetEnabled(!bigFlg);
}

void TitleAdMovieDialog::SetResult(bool result) {
  const int lives = data::UserLifeData::instance().GetHasLifeNum();
  Show(result ? fmt::format(RESULT_SUCCESS_MSG_FORMAT, lives) : RESULT_DEFAULT_MSG, false);
  // The same frames that LifeAnimation rests on for a lit and an unlit heart.
  heartSp->SetSpriteName(result ? "life_3" : "life_0");
  SetBgSize(false);
}

void TitleAdMovieDialog::OnConfirm() {
  viewButton->SetClickable(false);
  cancelButton->SetClickable(false);
  StartRoutine(EarnLife());
}

engine::Routine TitleAdMovieDialog::EarnLife() {
  co_await Report(Request::AD_START);
  if (!failed) {
    // Set before ShowMovie, so that a callback arriving during the call is not overwritten, which
    // would leave the wait below without an end.
    movieRunning = true;
    ads::AdManagerApp::instance().ShowMovie([self = engine::Ref(this)](bool watched) {
      // The life is credited before self is checked, so it counts even if the dialog has gone
      // while the movie played.
      if (watched) data::KkDataManager::instance().heartData().AddAdMovieLife(1);
      if (!self) return;
      self->failed = !watched;
      self->movieRunning = false;
    });
    co_await engine::Until{[this] { return !movieRunning; }};
  }
  if (!failed) co_await Report(Request::AD_END);
  SetResult(!failed);
}

engine::Routine TitleAdMovieDialog::Report(Request::ConnectType type) {
  if (!m_connect) m_connect = Request::CreateObject(GetNode());
  co_await m_connect->Send(type);
  // Each report replaces the previous outcome. A transport error and a reply other than SUCCESS
  // count alike, and after a failed AD_START neither the movie nor AD_END follows.
  failed = m_connect->errorFlg || m_connect->responseCode != Request::SUCCESS;
}

}  // namespace scenes
