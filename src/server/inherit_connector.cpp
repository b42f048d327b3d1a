/*
 * Sends line commands to the inherit service and stores what the reply lines carry. Connect has
 * CreateForm write the request, posts it through Fetch and gives the reply to ParseResponse, which
 * sorts each line by its keyword into the records, the flash data or the result parameters.
 * Changed records are saved once, after the last line. Calls may overlap: requestCount marks the
 * newest, and an older one leaves without storing its reply.
 */
#include "server/inherit_connector.h"

#include <span>

#include "base/log.h"
#include "base/text.h"
#include "data/flash_data.h"
#include "data/general_data.h"
#include "data/heart_data.h"
#include "data/record_data.h"
#include "data/records.h"
#include "data/url_constants.h"
#include "device/plugin_utility.h"
#include "engine/scenes.h"
#include "server/connect_web_request_object.h"
#include "server/fetch.h"

namespace server {
namespace {

using data::KkRecordData;
using Values = std::span<const std::string>;

constexpr size_t kLifeValues = 3, kCounters = 6, kRanks = 4;
/// One more than there are cards, as the service ends the list with a colon.
constexpr size_t kCardParts = data::kCardCount + 1;

using data::Records;

/// The first `count` values; none unless all of them are there and are integers.
std::optional<std::vector<int>> Numbers(Values values, size_t count) {
  // Must come before first(), which may not reach past the end of the span. Surplus values are
  // ignored.
  if (values.size() < count) return std::nullopt;
  std::vector<int> numbers;
  for (const std::string& value : values.first(count)) {
    // Trimming matters at the end of a line: the text is split at '\n' alone, so a CRLF reply
    // leaves a '\r' on the last value.
    const auto number = base::ParseNumber(base::Trim(value));
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

// Each of these takes a line whole and returns true, or changes nothing.

bool SetLives(Values values) {
  // The third value must also be there and be an integer, though it is not passed on.
  const auto numbers = Numbers(values, kLifeValues);
  if (numbers) Records().heartData().SetInheritLifeInfo((*numbers)[0], (*numbers)[1], true);
  return numbers.has_value();
}

// Serves setters whose key types differ. A value's position is its key, so in "7,3" the 7 goes to
// key 0 and the 3 to key 1.
template <class Key>
bool SetCounts(Values values, size_t count, void (KkRecordData::*set)(Key, int)) {
  const auto numbers = Numbers(values, count);
  if (!numbers) return false;
  for (size_t i = 0; i < count; ++i)
    (Records().recordData().*set)(static_cast<Key>(i), (*numbers)[i]);
  return true;
}

// The whole card list is a single comma value with colons inside, so only the first value is read.
bool SetCards(Values values) {
  const std::vector<std::string> parts = base::Split(values.front(), ':');
  if (parts.size() != kCardParts) {
    base::LogDebug("SET_RECORD_CARD values length:{}", parts.size());
    return false;
  }
  // The empty part after the closing colon is left out here, since it would fail as a number.
  const auto numbers = Numbers(parts, data::kCardCount);
  if (!numbers) return false;
  data::KkGeneralData::KkRecordGetMonthIndexNum table;
  for (int card = 0; card < data::kCardCount; ++card) {
    // Splits the running number into month and place: with four cards a month, card 13 would land
    // in [3][1].
    table.getNums[card / data::kCardsPerMonth][card % data::kCardsPerMonth] = (*numbers)[card];
  }
  Records().generalData().SetCardCounts(table);
  return true;
}

using Params = InheritConnector::Params;

// Without a code no command is added, and the request holds just the user and the end mark.
void AppendWithCode(std::string& text, std::string_view keyword, const Params& params) {
  const auto code = params.find(InheritConnector::kCodeKey);
  if (code != params.end()) text += fmt::format("{},{}\n", keyword, code->second);
}

void CreateCreateInheritCodeForm(std::string& text, const Params&) { text += "@INHERIT_CREATE\n"; }

void CreateExecInheritForm(std::string& text, const Params& params) {
  AppendWithCode(text, "@INHERIT_EXEC", params);
}

void CreateSuccessInheritForm(std::string& text, const Params& params) {
  AppendWithCode(text, "@INHERIT_SUCCESS", params);
}

/// Appends a request's command line.
using CreateConnectTypeForm = void (*)(std::string& text, const Params& params);
/// By `ConnectType`.
constexpr CreateConnectTypeForm connectTypeForms[] = {
    nullptr, CreateCreateInheritCodeForm, CreateExecInheritForm, CreateSuccessInheritForm};

/// Such a code would add values or whole commands to the request.
bool BreaksItsLine(const Params& params) {
  const auto code = params.find(InheritConnector::kCodeKey);
  return code != params.end() && code->second.find_first_of(",\r\n") != std::string::npos;
}

}  // namespace

InheritConnector& InheritConnector::CreateObject() {
  return engine::ActiveScene().AddChild("InheritConnector").Add<InheritConnector>();
}

// NONE, or a code that would break its line, sends nothing and goes straight to isDone. A failed
// transfer is only logged, so callers must look for the result itself and not just at isDone.
engine::Routine InheritConnector::Connect(ConnectType type, Params params) {
  const int request = ++requestCount;
  isDone = false;
  connectType = type;
  if (type != NONE && !BreaksItsLine(params)) {
    const std::string url = data::UrlConstants::INHERIT();
    Fetch fetch(PostOf(url, CreateForm(params)), ConnectWebRequestObject::TIME_OUT);
    co_await fetch.Wait();
    // Leaves isDone alone, as it now belongs to the later request, which may still be running.
    if (request != requestCount) co_return;  // a later request has taken its place
    if (fetch.Error().empty()) {
      ParseResponse(fetch.Body());
    } else {
      base::LogWarning("{} error={}", url, fetch.Error());
    }
  }
  isDone = true;
}

// The request runs during the half second, not after it: one of 0.2 seconds takes 0.5 in all, one
// of 2 seconds takes 2.
engine::Routine InheritConnector::ConnectVisibly(ConnectType type, Params params) {
  constexpr float kLeastTime = 0.5f;
  const engine::RoutineHandle request = StartRoutine(Connect(type, std::move(params)));
  co_await engine::Seconds{kLeastTime};
  co_await request;
}

std::optional<std::string> InheritConnector::GetConnectResultParam(const std::string& key) const {
  const auto found = dicConnectResultParam.find(key);
  if (found == dicConnectResultParam.end()) return std::nullopt;
  return found->second;
}

void InheritConnector::SetConnectResultParam(const std::string& key, std::string value) {
  dicConnectResultParam[key] = std::move(value);
}

// For an exec request with code ABC the text is the @USERID line, then "@INHERIT_EXEC,ABC", then
// "@EOF".
Form InheritConnector::CreateForm(const Params& params) const {
  std::string request = fmt::format("@USERID,{}\n", device::PluginUtility::GetUniqueId());
  // Indexed by the enum's value, so a new type needs its entry at the same position. NONE has a
  // null entry and adds no command.
  if (const auto append = connectTypeForms[connectType]) append(request, params);
  return {{"os", "1"}, {"request", request + "@EOF\n"}};
}

void InheritConnector::ParseResponse(const std::string& text) {
  bool lives = false, statistics = false, general = false;
  for (const std::string& line : base::Split(text, '\n')) {
    const std::vector<std::string> parts = base::Split(line, ',');
    const std::string& keyword = parts.front();
    const Values values = Values(parts).subspan(1);
    // Lines after the end mark are not read.
    if (keyword == "@EOF") break;
    // Skips keywords without a value, and so guarantees the front() that the branches below and
    // SetCards rely on.
    if (values.empty() || values.front().empty()) continue;

    if (keyword == "@INHERIT_CREATE") {
      data::KkFlashData::instance().SetKeyValue(data::KkFlashData::INHERIT_CODE, values.front());
    } else if (keyword == "@INHERIT_EXEC_RESULT" || keyword == "@INHERIT_SUCCESS_RESULT") {
      // The key is stored without its "@", as in "INHERIT_EXEC_RESULT".
      SetConnectResultParam(keyword.substr(1), values.front());
    } else if (keyword == "@SET_LIFE_INFO") {
      // With |= the setter runs for each such line, and a bad line cannot undo the mark of a good
      // one before it.
      lives |= SetLives(values);
    } else if (keyword == "@SET_RECORD_INFO") {
      statistics |= SetCounts(values, kCounters, &KkRecordData::SetDicRecordParam);
    } else if (keyword == "@SET_RECORD_RANK") {
      statistics |= SetCounts(values, kRanks, &KkRecordData::SetDicRankNum);
    } else if (keyword == "@SET_RECORD_WINNING") {
      statistics |= SetCounts(values, data::kWinningHandTypeCount, &KkRecordData::SetDicWinningNum);
    } else if (keyword == "@SET_RECORD_CARD") {
      general |= SetCards(values);
    }
  }
  // A store is written only if at least one of its lines was accepted, so a reply full of bad
  // lines saves nothing.
  if (lives) Records().heartData().OnSave();
  if (statistics) Records().recordData().OnSave();
  if (general) Records().generalData().OnSave();
}

}  // namespace server
