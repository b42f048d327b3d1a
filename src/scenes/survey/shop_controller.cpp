/*
 * Runs the survey from the first question to the caller's callback. An answer to the question adds
 * lives, is stored and reported, and leads to a thank-you dialog; its confirm button goes on to
 * the review request for a yes and closes for a no. The request in turn offers to write, postpone
 * or decline. Whichever way is taken, Close ends the survey and runs the callback. Reports to the
 * server run as routines beside the dialogs and take turns at one shared request object.
 */
#include "scenes/survey/shop_controller.h"

#include "base/log.h"
#include "base/text.h"
#include "data/common_data.h"
#include "data/constants.h"
#include "data/general_data.h"
#include "data/heart_data.h"
#include "data/records.h"
#include "data/server_data.h"
#include "data/server_switches.h"
#include "data/url_constants.h"
#include "data/utility.h"
#include "engine/scenes.h"
#include "toolkit/button.h"

namespace scenes {
namespace {

using data::KkGeneralData;
using Request = server::ConnectWebRequestObject;
using Triggers = data::ServerTriggerData;

// The {0} in the two life texts is filled by ReplaceAll with the number of lives; the other two
// texts serve when no lives are given.
constexpr char LABEL_ENJOY_RESULT_YES_LIFE_TEXT_FORMAT[] =
    "ありがとうございます！\n\n「コルカ NAVELO」を\nもっと楽しんで\nいただくためにライフを{0}個\n"
    "プレゼントさせていただきます。";
constexpr char LABEL_ENJOY_RESULT_YES_TEXT[] =
    "ありがとうございます！\n\n今後も楽しんでいただけるよう\n努力いたしますので\nよろしくお願いしま"
    "す。";
constexpr char LABEL_ENJOY_RESULT_NO_LIFE_TEXT_FORMAT[] =
    "残念です。\n\n「コルカ NAVELO」を楽しんで\nいただくためにライフを{0}個\n"
    "プレゼントさせていただきます。";
constexpr char LABEL_ENJOY_RESULT_NO_TEXT[] =
    "残念です。\n\n今後は楽しんでいただけるよう\n努力いたしますので\nよろしくお願いします。";

// The heading and text are shown as written, while the captions are names of sprites.
struct ReviewRequest {
  const char *heading, *text;
  const char *writeCaption, *laterCaption, *neverCaption;
};
constexpr ReviewRequest kFirstRequest{
    "★レビューのお願い★",
    "まだ遊んでいない人々に向けて\nレビューをお願いします。\nたくさんの人が遊ぶと\n"
    "「コルカ NAVELO」が\nもっと楽しくなります！",
    "txt_review", "txt_atode", "txt_kakanai"};
constexpr ReviewRequest kFurtherRequest{
    "★再レビューのお願い★",
    "レビューは、直近のものを重視して\n評価が計算されるようになっています\n評価が上がれば、\n"
    "「コルカ NAVELO」がもっと楽しくなります！\nお手数ですが、再レビューをお願いします",
    "buttun_txt_asondehosiikara", "buttun_txt_atodekangaeru", "buttun_txt_osusumesitakunai"};

using data::Records;

// Saves at once, so a stored answer or count does not wait for a later save.
void StoreGeneral(KkGeneralData::GeneralDataType key, int value) {
  Records().generalData().SetInt(key, value);
  Records().generalData().OnSave();
}

int ReviewCount() { return Records().generalData().GetInt(KkGeneralData::REVIEW_NUM); }

// Used for writing and for declining. Postponing records its own date and leaves this flag alone.
void MarkReviewAnswered() {
  data::KkCommonData& common = Records().commonData();
  common.reviewFlg = true;
  common.reviewDate = data::Utility::GetNowJpTime();
  common.OnSave();
}

// The title is reached by name and message, and if its scene or controller is absent nothing
// happens.
void RedrawTitleHearts() {
  const engine::Node* title = engine::FindScene("Title");
  engine::Node* controller = title ? title->Find("TitleController") : nullptr;
  if (controller) controller->Send("RenewLifeDisp");
}

}  // namespace

ShopInputManager::ShopInputManager() {
  using Listener = InputEventListener;
  constexpr std::pair<const char*, void (Listener::*)()> kButtons[] = {
      {"OnButtonReviewWrite", &Listener::OnInputButtonReviewWrite},
      {"OnButtonReviewAfter", &Listener::OnInputButtonReviewAfter},
      {"OnButtonReviewNone", &Listener::OnInputButtonReviewNone},
      {"OnButtonReviewConfirm", &Listener::OnInputButtonReviewConfirm},
      {"OnButtonConfirm", &Listener::OnInputButtonConfirm}};
  for (const auto& [message, operation] : kButtons) {
    // The listener is looked up at the press, not here, because ShopController sets it after this
    // constructor has run.
    Receive(message, [this, operation](auto&) {
      if (listner) (listner->*operation)();
    });
  }
}

// The buttons of the first question and the developer reset come here directly; the others pass
// through ShopInputManager.
ShopController::ShopController() {
  Receive("OnInputButtonEnjoyYes", &ShopController::OnInputButtonEnjoyYes);
  Receive("OnInputButtonEnjoyNo", &ShopController::OnInputButtonEnjoyNo);
  Receive("OnDevReviewReset", &ShopController::OnDevReviewReset);
}

void ShopController::WhenCreated() {
  inputManager = GetNode().Add<ShopInputManager>();
  inputManager->listner = this;
}

// Created at first use and then kept, so all reports share this object.
Request& ShopController::Connecter() {
  if (!m_connect) m_connect = Request::CreateObject(GetNode());
  return *m_connect;
}

void ShopController::OpenReviewDialog(std::function<void()> onClose) {
  onCloseFinish = std::move(onClose);
  openDialogFlg = true;
  const Triggers::Data* question = Triggers::instance().GetData(Triggers::REVIEW_PREV);
  // Three ways: an enabled question is asked; one no longer enabled but answered with yes leads
  // straight to the review request; anything else, including missing data, closes at once.
  if (question && question->m_enable) {
    // Releases the buttons that an earlier answer locked.
    SetAnswered(false);
    reviewEnjoyDialog->SetActive(true);
  } else if (question && question->m_result == Triggers::YES) {
    OpenReviewDialog();
  } else {
    Close();
  }
}

void ShopController::OnInputButtonEnjoyYes() {
  StartRoutine(_OnInputButtonEnjoy(Triggers::YES, LABEL_ENJOY_RESULT_YES_LIFE_TEXT_FORMAT,
                                   LABEL_ENJOY_RESULT_YES_TEXT));
}

void ShopController::OnInputButtonEnjoyNo() {
  StartRoutine(_OnInputButtonEnjoy(Triggers::NO, LABEL_ENJOY_RESULT_NO_LIFE_TEXT_FORMAT,
                                   LABEL_ENJOY_RESULT_NO_TEXT));
}

void ShopController::SetAnswered(bool given) {
  answered = given;
  for (auto* button : reviewEnjoyDialog->GetInChildren<toolkit::ImageButton>()) {
    button->SetClickable(!given);
  }
}

engine::Routine ShopController::_OnInputButtonEnjoy(int resultState, std::string labelText_Format,
                                                    std::string labelText) {
  // The question stays up while the answer is sent, and a second answer would be paid again.
  if (answered) co_return;
  // Set in the same step as the check and before the first wait, so a second press finds it
  // already set.
  SetAnswered(true);

  // Read once, so the number in the text is the number added. Zero or less selects the text
  // without lives.
  const int lives = data::ServerData::instance().award_enquete_num;
  reviewConfirmLabel->text =
      lives > 0 ? base::ReplaceAll(labelText_Format, "{0}", std::to_string(lives)) : labelText;
  // Lives and answer are settled before the wait, so they do not depend on the server's reply,
  // whose code is merely logged.
  if (lives > 0) Records().heartData().AddReviewLife(lives);
  StoreGeneral(KkGeneralData::REVIEW_ENJOY_STATE, resultState);

  co_await Report(Request::ENQUETE, {{"trgid", Triggers::REVIEW_PREV}, {"result", resultState}});
  base::LogDebug("[ShopController]_OnInputButtonEnjoy : ResponseCode = {}",
                 int{Connecter().responseCode});
  RedrawTitleHearts();
  reviewEnjoyDialog->SetActive(false);
  reviewConfirmDialog->SetActive(true);
}

void ShopController::OnInputButtonReviewConfirm() {
  // Reads back the answer that _OnInputButtonEnjoy stored before this dialog appeared.
  const bool enjoys =
      Records().generalData().GetInt(KkGeneralData::REVIEW_ENJOY_STATE) == Triggers::YES;
  // Not awaited: the next dialog opens while the report waits for its turn.
  StartRoutine(ReviewResultConnect(enjoys, Triggers::REVIEW_PREV));
  reviewConfirmDialog->SetActive(false);
  enjoys ? OpenReviewDialog() : Close();
}

void ShopController::OpenReviewDialog() {
  // The count rises with each press of the write button, so the second wording appears from then
  // on.
  const ReviewRequest& request = ReviewCount() == 0 ? kFirstRequest : kFurtherRequest;
  const auto setText = [this](std::string_view path, std::string text) {
    // The paths must match the node names given in the layout, as the node found is used directly.
    reviewDialog->Find(path)->Get<toolkit::Label>()->text = std::move(text);
  };
  const auto setCaption = [this](std::string_view path, std::string_view name) {
    auto* caption = reviewDialog->Find(path)->Get<toolkit::Sprite>();
    caption->SetSpriteName(name);
    caption->MakePixelPerfect();
  };
  setText("Labels/SubLabel", request.heading);
  setText("Labels/MainLabel", request.text);
  setCaption("Buttons/ReviewWriteButton/Msg", request.writeCaption);
  setCaption("Buttons/ReviewAfterButton/Msg", request.laterCaption);
  setCaption("Buttons/ReviewNoneButton/Msg", request.neverCaption);
  reviewDialog->Find("Buttons/Dev_ReviewResetButton")->SetActive(data::KkConstants::DEBUG());
  setText("Buttons/Dev_ReviewResetButton/Label",
          fmt::format("【DEV】レビュー回数リセット({})", ReviewCount()));
  reviewDialog->SetActive(true);
}

void ShopController::OnInputButtonReviewWrite() {
  reviewDialog->SetActive(false);
  engine::OpenUrl(data::UrlConstants::REVIEW());
  StartRoutine(ReviewResultConnect(true, Triggers::REVIEW));
  // Counts the press, whether or not a review was written; the code cannot tell.
  StoreGeneral(KkGeneralData::REVIEW_NUM, ReviewCount() + 1);

  messageDialog->label->text =
      "レビューありがとうございます。\n\n引き続きコルカNAVELOを\nお楽しみください。";
  messageDialog->GetNode().SetActive(true);
  // The old callback is moved into the new one before the assignment, so one still pending runs
  // first. Usually it is empty, since OnInputButtonConfirm clears it.
  confirmButtonExec = [this, earlier = std::move(confirmButtonExec)] {
    if (earlier) earlier();
    messageDialog->GetNode().SetActive(false);
    Close();
    MarkReviewAnswered();
  };
}

void ShopController::OnInputButtonConfirm() {
  // Emptied before it runs: a repeated press finds nothing, and the function stays alive in the
  // local while it works.
  if (const auto finish = std::exchange(confirmButtonExec, nullptr)) finish();
}

// Postponing sends no report and leaves the review count as it is.
void ShopController::OnInputButtonReviewAfter() {
  Records().commonData().SetReviewAfterDate();
  Records().commonData().OnSave();
  reviewDialog->SetActive(false);
  Close();
}

void ShopController::OnInputButtonReviewNone() {
  StartRoutine(ReviewResultConnect(false, Triggers::REVIEW));
  MarkReviewAnswered();
  reviewDialog->SetActive(false);
  Close();
}

void ShopController::OnDevReviewReset() { StoreGeneral(KkGeneralData::REVIEW_NUM, 0); }

engine::Routine ShopController::ReviewResultConnect(bool result, int triggerID) {
  const int answer = result ? Triggers::YES : Triggers::NO;
  co_await Report(Request::REVIEW, {{"trgid", triggerID}, {"result", answer}, {"rwdoff", 0}});
  base::LogInfo("[ReviewConnect]Result : {}", int{Connecter().responseCode});
}

engine::Routine ShopController::Report(Request::ConnectType type, server::Form fields) {
  // Turns start at 0. If two reports start together, the second gets turn 1 and waits frame by
  // frame until the first has raised reportsEnded to 1. This keeps them in order and stops one
  // from using the request object while another is under way.
  const int turn = reportsStarted++;
  while (reportsEnded < turn) co_await engine::NextFrame{};
  co_await Connecter().Send(type, std::move(fields));
  // Raised whatever the response code was, so a failed report still lets the next one go.
  ++reportsEnded;
}

void ShopController::Close() {
  openDialogFlg = false;
  // Called through a copy, after the flag is cleared, so the callback may open a new survey and
  // replace onCloseFinish while it runs.
  if (const auto onClose = onCloseFinish) onClose();
}

}  // namespace scenes
