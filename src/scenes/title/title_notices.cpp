// What the title delivers from the server and sends back to it. Messages are forgotten once shown,
// whether or not their read marks arrive.

#include <fmt/format.h>

#include "base/log.h"
#include "data/history_data.h"
#include "scenes/title/title_controller.h"
#include "server/server_exchange_data_manager.h"

namespace scenes {
namespace {

namespace Exchange = server::ServerExchangeDataManager;
using data::ServerGiftData;
using data::ServerNewsData;
using engine::Routine;
using engine::Seconds;

constexpr float kNoticeDim = 0.5f;
constexpr float kPauseAfterNotice = 0.3f;

}  // namespace

// Creates the request object on first use and keeps it, which is why callers can read m_connect
// directly after a Send.
server::ConnectWebRequestObject& TitleController::Connecter() {
  if (!m_connect) m_connect = Request::CreateObject(GetNode());
  return *m_connect;
}

// Runs the notices strictly one after another under a single dimming: news, warnings, gifts, then
// the upload. The flare is off throughout and comes back at the end.
Routine TitleController::ViewSystemInfo() {
  // Read before the first wait, so the upload at the end goes by the state found on entry.
  const bool updateCollection = Exchange::IsUpdateCollection();
  const bool updateRecord = Exchange::IsUpdateRecord();
  const bool updateHestory = Exchange::IsUpdateHistory();
  const ServerNewsData& news = ServerNewsData::instanse();
  const bool hasMessage =
      news.HasNews() || news.HasWarning() || ServerGiftData::instanse().HasGift();
  // Leaves before anything is dimmed, so a visit with nothing to deliver shows no flicker.
  if (!hasMessage && !Exchange::IsUpdate()) co_return;

  LensFlareOff();
  ShowFade();
  FadeTo(kNoticeDim, kQuickFadeTime);
  co_await Seconds{kQuickFadeTime};

  if (news.HasNews()) co_await ViewNews();
  // Needs no check of its own, as an empty list of warnings simply shows nothing.
  co_await ViewWarning();
  if (ServerGiftData::instanse().HasGift()) co_await ViewGift();
  // The journal only ever travels with other changes.
  if (updateCollection || updateRecord) {
    co_await UploadProgress(updateCollection, updateRecord, updateHestory);
  }

  LensFlareOn();
  Undim(kQuickFadeTime);
}

// Expects SetData to have been called. The confirm handler hides the dialog, and that is what the
// wait looks for, so hiding it by other means ends the wait too.
Routine TitleController::AwaitConfirm() {
  dialogNews->m_onConfirm = [dialog = dialogNews](int) { dialog->GetNode().SetActive(false); };
  dialogNews->GetNode().SetActive(true);
  co_await engine::Until{[this] { return !dialogNews->GetNode().IsActive(); }};
}

Routine TitleController::ViewNews() {
  ServerNewsData& held = ServerNewsData::instanse();
  // Copies, so the lists stay intact through the waits for the player and the server, until their
  // ids are sent.
  const auto forAll = held.GetNewsAll(), forUser = held.GetNewsUser();
  for (const auto* list : {&forAll, &forUser}) {
    for (const ServerNewsData::Data& news : *list) {
      dialogNews->SetData(news);
      co_await AwaitConfirm();
      co_await Seconds{kPauseAfterNotice};
    }
  }
  loadingObj->SetActive(true);
  co_await MarkNewsRead(Request::READ_NEWS_ALL, "newsid", "All", forAll);
  co_await MarkNewsRead(Request::READ_NEWS_USER, "noticeid", "User", forUser);
  held.ClearNewsAll();
  held.ClearNewsUser();
  loadingObj->SetActive(false);
}

// Takes its arguments by value because a coroutine outlives the call that starts it; references to
// temporaries would dangle after the first wait.
Routine TitleController::MarkNewsRead(Request::ConnectType type, std::string field,
                                      std::string target, std::vector<ServerNewsData::Data> shown) {
  if (shown.empty()) co_return;
  std::string ids;
  // Joins the ids with commas and none in front: 3, 7 and 12 become "3,7,12".
  for (const auto& news : shown) ids += fmt::format("{}{}", ids.empty() ? "" : ",", news.m_id);
  co_await Connecter().Send(type, {{field, ids}});
  if (m_connect->errorFlg) {
    base::LogDebug("News Target {} Error:{}", target, static_cast<int>(m_connect->responseCode));
  }
}

// Unlike news, whose ids are sent together at the end, a warning is reported on its own as soon as
// it is confirmed.
Routine TitleController::ViewWarning() {
  for (const ServerNewsData::Data& warning : ServerNewsData::instanse().GetWarning()) {
    dialogNews->SetData(warning);
    co_await AwaitConfirm();
    loadingObj->SetActive(true);
    co_await Connecter().Send(Request::READ_WARNING, {{"warningid", warning.m_id}});
    ServerNewsData::instanse().RemoveWarnig(warning.m_id);
    loadingObj->SetActive(false);
    co_await Seconds{kPauseAfterNotice};
  }
}

Routine TitleController::ViewGift() {
  for (const ServerGiftData::Data& gift : ServerGiftData::instanse().GetDataList()) {
    dialogNews->SetData(gift);
    co_await AwaitConfirm();
    co_await Seconds{kPauseAfterNotice};
  }
  loadingObj->SetActive(true);
  // One request claims all gifts at once, after the last has been shown. It carries record and
  // collection whether or not their update flags are set.
  co_await Connecter().Send(Request::GIFT_RECEIVE,
                            {{"giftid", "all"},
                             {"record", Exchange::CreateSendDataRecord().ToString()},
                             {"collection", Exchange::CreateSendDataCollection().ToString()}});
  ServerGiftData::instanse().ClearData();
  // The server's answer may have changed the lives, so hearts and texts are built anew.
  RenewLifeDisp();
  loadingObj->SetActive(false);
}

Routine TitleController::UploadProgress(bool updateCollection, bool updateRecord,
                                        bool updateHestory) {
  // Holds just the parts named by the arguments, so unchanged data is not sent.
  server::Form fields;
  if (updateCollection)
    fields.emplace_back("collection", Exchange::CreateSendDataCollection().ToString());
  if (updateRecord) fields.emplace_back("record", Exchange::CreateSendDataRecord().ToString());
  if (updateHestory) fields.emplace_back("history", Exchange::CreateSendDataHistory().ToString());
  co_await Connecter().Send(Request::SAVE_DATA, std::move(fields));

  if (m_connect->errorFlg) {
    // The flags stay set, so the next visit sends it all again.
    base::LogDebug("Connect SaveData error rescode:{}", static_cast<int>(m_connect->responseCode));
    co_return;
  }
  // Reached on success only. Clearing a flag any earlier would lose the change if the request
  // failed.
  if (updateCollection) Exchange::SetUpdateOffCollection();
  if (updateRecord) Exchange::SetUpdateOffRecord();
  if (updateHestory) {
    data::KkPlayHistoryData& journal = data::KkDataManager::instance().playHistoryData();
    // The journal is emptied once sent, so the same entries do not go out again, and saved so that
    // this survives a restart.
    journal.OnSetDefault();
    journal.OnSave();
  }
}

}  // namespace scenes
