/*
 * Fetches the server's time when the app resumes and compares the device's clock with it.
 * `WhenPaused` starts `Check`, which hands the fetched text to `CheckServerTime`. A failed fetch
 * or an unreadable date ends up in `error`, and `connectSuccess` turns true only for a clock
 * within the limit.
 */
#include "server/server_time.h"

#include "base/log.h"
#include "base/text.h"
#include "data/flash_data.h"
#include "data/url_constants.h"
#include "engine/scenes.h"
#include "server/connect_web_request_object.h"
#include "server/fetch.h"

namespace server {
namespace {

constexpr std::chrono::minutes kLimit{15};

}  // namespace

ServerTime& ServerTime::instance() { return engine::Service<ServerTime>("ServerTime"); }

void ServerTime::WhenPaused(bool pause) {
  connectSuccess = false;
  if (pause) return;
  StopRoutines();
  StartRoutine(Check());
}

engine::Routine ServerTime::Check() {
  isDone = false;
  Fetch fetch({.url = data::UrlConstants::SERVER_TIME()}, ConnectWebRequestObject::TIME_OUT);
  error.clear();
  co_await fetch.Wait();
  error = fetch.Error();
  if (error.empty()) CheckServerTime(fetch.Body());
  if (!error.empty()) base::LogDebug("{}", error);
  isDone = true;
}

void ServerTime::CheckServerTime(const std::string& time) {
  const auto serverTime = base::DateTime::Parse(base::Trim(time));
  if (!serverTime) {
    error = "the server's time is not a date";
    return;
  }
  const auto difference = engine::Provided<engine::Clock>().UtcNow() - *serverTime;
  // Works in both directions and drops the seconds: a gap of 15 minutes 59 seconds counts as 15
  // and passes, one of 16 minutes does not.
  if (abs(duration_cast<std::chrono::minutes>(difference)) > kLimit) {
    data::KkFlashData::instance().kvs.try_emplace(data::KkFlashData::SET_TIME_NG, true);
  } else {
    connectSuccess = true;
  }
}

}  // namespace server
