/*
 * Carries out one game request and words its reply. `AnswerGameRequest` builds a `GameRequest` and
 * runs `CarryOut` in a store transaction, which looks the action up, admits the app, signs the
 * user in where needed, calls the action's method and saves the account if it changed. The methods
 * fill a JSON object that the caller owns; once the transaction is over, the caller adds the
 * "system" block with the outcome's code and, if due, the master data.
 */
#include "backend/game_request.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/digest.h"
#include "base/log.h"

namespace backend {
namespace {

using nlohmann::json;

constexpr int kDefinitionsVersion = 5;
constexpr std::string_view kBootPath = "boot/top";

}  // namespace

std::string AnswerGameRequest(const Context& context, std::string_view action,
                              const std::string& body) {
  json reply;
  Code code = Code::Success;
  // Outside the `try` because it is asked about master data afterwards. It stays empty if the
  // constructor refuses, as it does without "rc".
  std::optional<GameRequest> request;
  try {
    request.emplace(context, action, body, reply);
    context.store.Transact([&] { request->CarryOut(); });
  } catch (const Refusal& refusal) {
    code = refusal.code;
  } catch (const std::exception& error) {
    base::LogWarning("backend: the store failed: {}", error.what());
    code = Code::StoreFailed;
    reply = {};  // the game would take in blocks that describe what was rolled back
  }
  reply["system"] = {{"response", static_cast<int>(code)}, {"date", context.now.ToString()}};
  // This runs outside the `try`: broken UTF-8 is replaced, where the default handler would throw.
  std::string text = reply.dump(-1, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
  if (request && request->NeedsMasterData()) {
    // Spliced in before the closing brace. The leading comma is right because "system" is always
    // there.
    text.insert(text.size() - 1, ",\"mst_data\":" + context.content.catalogue.masterData);
  }
  return text;
}

struct GameRequest::Action {
  std::string_view path;
  void (GameRequest::*carryOut)();
  bool needsUser = true;
};

GameRequest::GameRequest(const Context& context, std::string_view action, const std::string& body,
                         json& reply)
    : Context(context),
      action(action),
      form(body),
      device(form.Text("rc")),
      digest(base::Sha256(std::string(action) + '?' + body)),
      reply(reply),
      accounts(store, content.life, now) {}

void GameRequest::CarryOut() {
  static constexpr Action kActions[] = {
      {"restore", &GameRequest::Restore, false},
      {kBootPath, &GameRequest::Boot, false},
      {"create/top", &GameRequest::CreateUser, false},
      {"trans/top", &GameRequest::Transition, false},
      {"user/cname", &GameRequest::ChangeName},
      {"room/uselife", &GameRequest::UseLife},
      {"gift/receive", &GameRequest::ReceiveGifts},
      {"trigger/rnews", &GameRequest::ReadNews},
      {"trigger/rnotice", &GameRequest::ReadNotices},
      {"trigger/rwarning", &GameRequest::ReadWarning},
      {"trigger/enquete", &GameRequest::Answer},
      {"trigger/extr", &GameRequest::Answer},
      {"ad/start", &GameRequest::StartMovie},
      {"ad/end", &GameRequest::EndMovie},
      {"system/save", &GameRequest::SaveData},
      {"system/load", &GameRequest::LoadData},
      {"debug/life_del", &GameRequest::TakeDebugLives},
      {"debug/life_add", &GameRequest::AddDebugLives},
  };
  const Action* found = std::ranges::find(kActions, action, &Action::path);
  Require(found != std::end(kActions));
  // A start-up that goes on after a refusal needs these too.
  if (action == kBootPath) AddDefinitions();
  Admit();
  // An action that needs no user still signs one in when the id is not 0.
  if (found->needsUser || form.Integer("userid") != 0) SignIn();

  // Copied before `lastRequest` is cleared, so the clearing itself counts as a change and is
  // saved. After that, only an action that sets the digest again can have its repeat recognised.
  const Account before = account;
  isRepeat = account.lastRequest == digest;
  if (!isRepeat) account.lastRequest.clear();
  (this->*found->carryOut)();
  // An account that the action created or took over differs from the copy and is saved here as
  // well.
  if (account != before) accounts.Save(account);
}

void GameRequest::Admit() {
  Require(!content.maintenance, Code::Maintenance);
  Require(form.Integer("appver") >= content.leastAppVersion, Code::AppTooOld);
}

// The id alone is not enough: the device's digest and the take-over count must match the stored
// account too.
void GameRequest::SignIn() {
  const int id = form.Integer("userid");
  const auto found = accounts.Find(id);
  if (!found || found->device != device.digest || found->takeOvers != form.Integer("tc")) {
    // Only a device that really gave its data away may be told to wipe itself.
    throw Refusal{accounts.WasTakenFrom(id, device) ? Code::TakenOver : Code::UnknownUser};
  }
  RefuseIfStopped(id);
  account = *found;
}

void GameRequest::RefuseIfStopped(int userId) {
  const auto stop = content.stops.find(userId);
  if (stop == content.stops.end()) return;
  // Goes into the reply before the throw, so that the player's text is sent along with the code.
  reply["ban_message"] = {{"body", stop->second.body}};
  throw Refusal{stop->second.code};
}

void GameRequest::AddDefinitions() {
  // The game reads a missing key as 0, so even those that it only keeps are sent.
  reply["define"] = {{"ver_def", kDefinitionsVersion},
                     {"life_initnum", content.life.initial},
                     {"life_healtime", content.life.healSeconds},
                     {"lifecase_maxnum", content.life.caseGrowth},
                     {"life_limit", content.life.limit},
                     {"lifenum_enquete", content.surveyLives},
                     {"istad_disp_cnt", content.lossesPerInterstitial},
                     {"friend_maxnum", 99},
                     {"block_maxnum", 99},
                     {"gacha_usenum", 5},
                     {"resource_url", ""},
                     {"help_url", ""},
                     {"review_off_flg", 0},
                     {"ver_tos", 0}};
  // Any difference counts, so a device with a higher number also gets the tables again.
  needsMasterData = form.Integer("mstver") != content.catalogue.version;
}

}  // namespace backend
