/*
 * Posts a form to the game server and hands the blocks of the JSON reply to the data holders that
 * keep them. Init fills in the common fields, SetTypeFormData adds to them, and Connect starts
 * SendAttempt, which reads the reply or goes through FailAttempt to another attempt. A request
 * ends in Finish, which raises isDone before it calls onFinish. The outcome stays in responseCode
 * and errorFlg, and for a takeover or a ban also in errorMsg and a flag.
 */
#include "server/connect_web_request_object.h"

#include <algorithm>

#include "base/json.h"
#include "base/log.h"
#include "data/build_const.h"
#include "data/server_art_data.h"
#include "data/server_data.h"
#include "data/server_messages.h"
#include "data/server_switches.h"
#include "data/url_constants.h"
#include "data/user_life_data.h"
#include "data/user_save_data.h"
#include "device/plugin_utility.h"
#include "engine/runtime.h"
#include "server/fetch.h"
#include "server/server_exchange_data_manager.h"

namespace server {
namespace {

using Request = ConnectWebRequestObject;
using Block = const base::MyJsonObject&;

// Seconds of pause before a repeat; the first attempt passes 0 and goes out at once.
constexpr float kRetryDelay = 1;

// Searched by type, not indexed, because the enum jumps from 6 to 11. NONE must stay first, as
// DataOf falls back on the first entry.
constexpr Request::ConnectTypeData CONNECT_TYPE_DATA[] = {
    {Request::NONE, "NONE", ""},
    {Request::RESTORE, "RESTORE", "index.php/restore"},
    {Request::BOOT, "BOOT", "index.php/boot/top"},
    {Request::CREATE_USER, "CREATE_USER", "index.php/create/top"},
    {Request::CHANGE_NAME, "CHANGE_NAME", "index.php/user/cname"},
    {Request::SEND_ERROR_LOG, "SEND_ERROR_LOG", "index.php/log/error"},
    {Request::GET_RANKING, "GET_RANKING", ""},
    {Request::TRANSITION, "TRANSITION", "index.php/trans/top"},
    {Request::USE_LIFE, "USE_LIFE", "index.php/room/uselife"},
    {Request::GIFT_RECEIVE, "GIFT_RECEIVE", "index.php/gift/receive"},
    {Request::READ_NEWS_ALL, "READ_NEWS_ALL", "index.php/trigger/rnews"},
    {Request::READ_NEWS_USER, "READ_NEWS_USER", "index.php/trigger/rnotice"},
    {Request::READ_WARNING, "READ_WARNING", "index.php/trigger/rwarning"},
    {Request::ENQUETE, "ENQUETE", "index.php/trigger/enquete"},
    {Request::REVIEW, "REVIEW", "index.php/trigger/extr"},
    {Request::AD_START, "AD_START", "index.php/ad/start"},
    {Request::AD_END, "AD_END", "index.php/ad/end"},
    {Request::RESUME, "RESUME", "index.php/resume/top"},
    {Request::ERROR_LOG, "ERROR_LOG", "index.php/log/error"},
    {Request::SAVE_DATA, "SAVE_DATA", "index.php/system/save"},
    {Request::LOAD_DATA, "LOAD_DATA", "index.php/system/load"},
    {Request::DEB_LIFE_USE, "DEB_LIFE_USE", "index.php/debug/life_del"},
    {Request::DEB_LIFE_ADD, "DEB_LIFE_ADD", "index.php/debug/life_add"},
};

// A type without an entry yields that of NONE, whose empty path leaves Url() with the bare base
// address.
const Request::ConnectTypeData& DataOf(Request::ConnectType type) {
  const auto* found = std::ranges::find(CONNECT_TYPE_DATA, type, &Request::ConnectTypeData::type);
  return found != std::end(CONNECT_TYPE_DATA) ? *found : CONNECT_TYPE_DATA[0];
}

// The cases come from the same list as the enum, so a code added there gets its name here too. A
// number that the server sends and the list lacks is given in decimal.
std::string NameOf(Request::ResponseCode code) {
  switch (code) {
#define RESPONSE_CODE(name, value) \
  case Request::name:              \
    return #name;
#include "server/response_codes.inc"
#undef RESPONSE_CODE
  }
  return std::to_string(code);
}

// Pairs the name of a top-level block with the function that stores it. Plain function pointers
// are enough, as the lambdas in the table capture nothing.
struct BlockReader {
  const char* key;
  void (*read)(Block);
};

// The order matters: a collection needs the catalogue, and "user_data" overrules "restore".
constexpr BlockReader kBlockReaders[] = {
    {"define", [](Block b) { data::ServerData::instance().ReadResponseDefine(b); }},
    {"mst_data", [](Block b) { data::ServerMstData::instance().ReadResponse(b); }},
    {"switch", [](Block b) { data::ServerSwitchData::instance().ReadResponse(b); }},
    {"life_data", [](Block b) { data::UserLifeData::instance().ReadResponse(b); }},
    {"restore", [](Block b) { data::UserSaveData::instance().ReadResponseRestore(b); }},
    {"user_data", [](Block b) { data::UserSaveData::instance().ReadResponse(b); }},
    {"gift", [](Block b) { data::ServerGiftData::instanse().ReadResponse(b); }},
    {"transcode", [](Block b) { data::UserSaveData::instance().ReadResponseTransCode(b); }},
    {"news_all", [](Block b) { data::ServerNewsData::instanse().ReadResponseAll(b); }},
    {"news_user", [](Block b) { data::ServerNewsData::instanse().ReadResponseUser(b); }},
    {"warning", [](Block b) { data::ServerNewsData::instanse().ReadResponseWarnig(b); }},
    {"collection", ServerExchangeDataManager::ReadResponseCollection},
    {"record", ServerExchangeDataManager::ReadResponseRecord},
    {"trigger_data", [](Block b) { data::ServerTriggerData::instance().ReadResponseData(b); }},
};

/// Whoever holds one of these can act as the player, so they stay out of the log.
constexpr std::string_view kSecretFields[] = {"appid", "rc", "code", "code2016"};

/// Why an account was stopped, for the codes 501 to 503.
constexpr std::string_view kBanReasons[] = {"禁止行為を確認したため、",
                                            "不適切な写真を使用していたため、",
                                            "不適切な名前の使用していたため、"};
// Follows one of the reasons above, and is used only when the reply has no ban text of its own.
constexpr char kBanNotice[] =
    "\nお客様のアカウントを停止しました。\n\nもし身に覚えがない場合は、\n"
    "お手数ですが「問い合わせ」\nよりご確認ください。";

}  // namespace

ConnectWebRequestObject& ConnectWebRequestObject::CreateObject(engine::Node& parent) {
  return parent.AddChild("ConnectWebRequestObject").Add<ConnectWebRequestObject>();
}

// Leaves the object idle, with a code that is not SUCCESS, so a reply without a "system" block
// counts as refused. A handler must be set after this call. The ban and takeover flags are not
// reset here, so what an earlier request noted stays noted.
void ConnectWebRequestObject::Init(ConnectType type) {
  base::LogInfo("[ConnectWebRequestObject]Init");
  connectType = type;
  responseCode = ERROR_NONE_DEFINED;
  isDone = true;
  errorFlg = false;
  retryCnt = DEFAULT_RETRY_CNT;
  onFinish = nullptr;

  const auto& user = data::UserSaveData::instance();
  const engine::DeviceInfo device = engine::Provided<engine::Host>().Device();
  // The user id is 0 until there is a user. Later fields are appended after these, or replace a
  // value without moving it.
  dicTypeFormData = {
      {"userid", user.HasUser() ? user.m_id : 0},
      {"appid", device::PluginUtility::GetUniqueId()},
      {"appver", data::BuildConst::APP_VERSION()},
      {"os", data::KkConstants::MOBILE_PF_CODE},
      {"osver", device.operatingSystem},
      {"device", device.model},
      {"cver", data::ServerData::instance().constVer},
      {"mstver", data::ServerMstData::instance().verMst()},
      {"resver", 0},
      {"tc", user.m_transCount()},
      {"rc", user.m_restoreCode()},
  };
}

// Keeps each key once and the order stable: setting "resver" changes the entry from Init, while a
// new key goes to the end.
void ConnectWebRequestObject::SetTypeFormData(std::string_view key, FormValue value) {
  const auto field = std::ranges::find(dicTypeFormData, key, &Form::value_type::first);
  if (field == dicTypeFormData.end()) {
    dicTypeFormData.emplace_back(key, std::move(value));
  } else {
    field->second = std::move(value);
  }
}

void ConnectWebRequestObject::SetTypeFormData(const Form& fields) {
  for (const auto& [key, value] : fields) SetTypeFormData(key, value);
}

void ConnectWebRequestObject::Connect(bool manualRetry, int retries, float timeOut) {
  manualRetryFlag = manualRetry;
  retryCnt = retries;
  timeOutBorder = timeOut;
  StartRoutine(SendAttempt(0));
}

// Uses the defaults of one retry and 10 seconds, so with the pause of a second a dead connection
// takes about 21 seconds to be reported.
engine::Routine ConnectWebRequestObject::Send() {
  Connect();
  while (!isDone) co_await engine::NextFrame{};
}

// Init empties the old form, so the fields go in after it, and may overrule the common ones.
engine::Routine ConnectWebRequestObject::Send(ConnectType type, Form fields) {
  Init(type);
  SetTypeFormData(fields);
  co_await Send();
}

engine::Routine ConnectWebRequestObject::SendAttempt(float delay) {
  // Lowered before the first wait. Init left it true, and Send, which polls it, would otherwise
  // return before the reply is there.
  isDone = false;
  base::LogInfo("[ConnectWebRequestObject]Connect Start = {}", DataOf(connectType).name);
  base::LogDebug("Connect Start = {}", DataOf(connectType).name);
  if (delay > 0) co_await engine::Seconds{delay};

  Fetch fetch(PostOf(Url(), dicTypeFormData), timeOutBorder);
  co_await fetch.Wait();
  // Only a transfer that failed or ran out of time is repeated. A reply that arrived is final,
  // even if it is a refusal or cannot be read.
  if (!fetch.Error().empty()) {
    base::LogWarning("{} error={}", Url(), fetch.Error());
    FailAttempt(fetch.TimedOut() ? ERROR_TIME_OUT : ERROR_COMMON);
    co_return;
  }
  // A throw from the parser or from a block's reader must not skip Finish: isDone would stay false
  // and Send would wait for ever. Blocks read before the throw keep their new data.
  try {
    ReadReply(fetch.Body());
  } catch (const std::exception& failure) {
    base::LogDebug("Connect Error = {}", failure.what());
    errorFlg = true;
  }
  Finish();
}

// With one retry, the first failure lowers the count to 0 and starts again; the second records the
// code. Until then isDone stays false and errorFlg is untouched, so callers see a single request.
void ConnectWebRequestObject::FailAttempt(ResponseCode code) {
  if (retryCnt > 0) {
    --retryCnt;
    StartRoutine(SendAttempt(kRetryDelay));
    return;
  }
  responseCode = code;
  errorFlg = true;
  Finish();
}

void ConnectWebRequestObject::Finish() {
  base::LogInfo("[ConnectWebRequestObject]Connect Finish{}", DataOf(connectType).name);
  isDone = true;
  // The handler is copied first, because it may call Init for a next request, which clears
  // onFinish while the handler is still running.
  if (const auto handler = onFinish) handler();
}

void ConnectWebRequestObject::ReadReply(const std::string& body) {
  const base::MyJsonObject reply(body);
  // Without this block the code from Init stands; with the block but no "response" field it
  // becomes ERROR_COMMON.
  if (const auto* system = reply.GetField("system")) {
    responseCode = static_cast<ResponseCode>(system->GetFieldInt("response", ERROR_COMMON));
    data::ServerData::instance().ReadResponceSystem(*system);
  }
  const std::string report = base::IsDebugLog() ? DebugReport() : "";
  if (responseCode != SUCCESS) {
    errorFlg = true;
    base::LogDebug("{}", report);
    NoteRefusal(reply);
  }
  // Runs after a refusal too, so data sent along with an error is still stored. The order is that
  // of the table, not of the reply, and a block that is absent leaves its holder as it was.
  for (const auto& [key, read] : kBlockReaders) {
    if (const auto* block = reply.GetField(key)) read(*block);
  }
  base::LogDebug("{}", report);
}

// Takeover and ban are the two refusals that leave a flag and a text; for other codes errorFlg and
// responseCode have to do.
void ConnectWebRequestObject::NoteRefusal(const base::MyJsonObject& reply) {
  if (responseCode == ERROR_INHERID_USER) {
    appEndFlag = true;
    errorMsg = "この端末のデータは\n他の端末に引き継がれたため\n起動することができません";
  } else if (responseCode >= ERROR_BAN_ACCOUNT_COMMON && responseCode <= ERROR_BAN_ACCOUNT_NAME) {
    banFlag = true;
    // The server's own text comes first. Failing that, the code picks the reason: 502 - 501 = 1,
    // the second entry. This needs the three ban codes to be consecutive and in the order of
    // kBanReasons.
    errorMsg = reply["ban_message"].GetFieldLines("body");
    if (errorMsg.empty()) {
      errorMsg = std::string(kBanReasons[responseCode - ERROR_BAN_ACCOUNT_COMMON]) + kBanNotice;
    }
  }
}

std::string ConnectWebRequestObject::ResponseName() const { return NameOf(responseCode); }

std::string ConnectWebRequestObject::Url() const {
  return data::UrlConstants::CONNECT_URL_BASE().append(DataOf(connectType).typeAction);
}

std::string ConnectWebRequestObject::DebugReport() const {
  using namespace std::chrono;
  const base::DateTime now = engine::Provided<engine::Clock>().LocalNow();
  std::string report = fmt::format(
      "=== Coonect ParseResponse ConnectType:{} ===\nDateTime:{} ms:{}\nURL:{}\nSend Param\n",
      DataOf(connectType).name, now.ToString(),
      duration_cast<milliseconds>(now.SinceYearOne() % seconds{1}).count(), Url());
  for (const auto& [key, value] : dicTypeFormData) {
    // Masking goes by key, so a new field that must not reach the log has to be added to
    // kSecretFields.
    const bool secret = std::ranges::count(kSecretFields, key) != 0;
    report += fmt::format("key:{} value:{}\n", key, secret ? "****" : TextOf(value));
  }
  return report +
         fmt::format("ParseResponse responseCode:{}({})", NameOf(responseCode), int{responseCode});
}

}  // namespace server
