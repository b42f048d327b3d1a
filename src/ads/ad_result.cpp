/*
 * Records advert outcomes in three lists, one each for banners, movies and interstitials, and
 * uploads them. Each outcome passes through Add, which may report it as an analytics event, stores
 * it, saves the file and then decides whether to send. In InBoot mode records wait for the
 * component's start, the app's return from a pause or a full list. An upload handles the lists in
 * turn and removes records only once the server has accepted them.
 */
#include "ads/ad_result.h"

#include "ads/connector.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scenes.h"

namespace ads {
namespace {

using ResultType = AdConfig::ResultType;
using ResultTypeMovie = AdConfig::ResultTypeMovie;
using SendMode = AdConfig::ResultSendMode;

/// So many records of one kind are sent without waiting for the next launch.
constexpr size_t kMostHeldBack = 100;

template <class Type>
Type SuccessIf(bool success) {
  return success ? Type::Success : Type::Failed;
}

std::string EventWord(ResultType type) {
  return type == ResultType::Click ? "click" : type == ResultType::Success ? "success" : "failed";
}

std::string EventWord(ResultTypeMovie type) {
  if (type == ResultTypeMovie::Show) return "show";
  return EventWord(SuccessIf<ResultType>(type == ResultTypeMovie::Success));
}

template <class Enum>
void ReadEnum(base::ByteReader& reader, Enum& value) {
  value = static_cast<Enum>(reader.ReadByte());
}

// The file holds a count and then two bytes for each record, the result type before the id. The
// binding goes by the order of the struct's fields, so swapping those would swap the bytes too. A
// count of zero or less adds nothing.
template <class Record>
void ReadRecords(base::ByteReader& reader, std::vector<Record>& list) {
  for (int count = reader.ReadInt32(); count > 0; --count) {
    auto& [resultType, id] = list.emplace_back();
    ReadEnum(reader, resultType);
    ReadEnum(reader, id);
  }
}

template <class Record>
void WriteRecords(base::ByteWriter& writer, const std::vector<Record>& list) {
  writer.WriteInt32(static_cast<int>(list.size()));
  for (const auto& [resultType, id] : list) {
    writer.WriteByte(static_cast<uint8_t>(resultType));
    writer.WriteByte(static_cast<uint8_t>(id));
  }
}

}  // namespace

AdResult& AdResult::instance() { return engine::Service<AdResult>("AdResult"); }

std::string AdResult::path() { return engine::DataFolder() + "/Zc604vCYd5"; }

void AdResult::WhenCreated() {
  if (engine::BecomeInstance(*this)) Load();
}

void AdResult::WhenPaused(bool paused) {
  // Acts on the return to the app, not on leaving it.
  if (!paused && !AdConfig::InEditor()) SendIfInBoot();
}

void AdResult::SendIfInBoot() {
  if (resultSendMode == SendMode::InBoot) SendResult();
}

void AdResult::OnFinishReloadBanner(BannerId id, bool result) {
  AddResult(SuccessIf<ResultType>(result), id);
}

void AdResult::OnClickBanner(BannerId id) { AddResult(ResultType::Click, id); }

void AdResult::OnShowMovie(MovieId id) { AddResult(ResultTypeMovie::Show, id); }

void AdResult::OnFinishMovie(MovieId id, bool success) {
  AddResult(SuccessIf<ResultTypeMovie>(success), id);
}

void AdResult::OnFinishShowInterstitial(InterstitialId id, bool result) {
  AddResultInterstitial(SuccessIf<ResultType>(result), id);
}

void AdResult::OnClickInterstitial(InterstitialId id) {
  AddResultInterstitial(ResultType::Click, id);
}

void AdResult::AddResult(ResultType resultType, BannerId adNetworkId) {
  Add(results, {resultType, adNetworkId}, "banner_", "ad_network");
}

void AdResult::AddResult(ResultTypeMovie resultType, MovieId movieId) {
  Add(resultsMovie, {resultType, movieId}, "movie_", "movie_network");
}

void AdResult::AddResultInterstitial(ResultType resultType, InterstitialId adNetworkId) {
  Add(resultsInterstitial, {resultType, adNetworkId}, "interstitial_", "ad_network");
}

template <class Record>
void AdResult::Add(std::vector<Record>& list, Record record, const std::string& eventPrefix,
                   const std::string& eventKey) {
  // Stop mode neither reports nor stores new outcomes, but records already held stay in their
  // lists.
  if (resultSendMode == SendMode::Stop) return;
  if (enableEngineAnalytics) {
    const auto [resultType, id] = record;
    EngineAnalyticsCustomEvent(eventPrefix + EventWord(resultType),
                               {{eventKey, base::ToLower(NameOf(id))}});
  }
  list.push_back(record);
  // Saved before any upload starts, so a quit during the upload does not lose the record.
  Save();
  // The size is that of this list alone: 60 banner and 60 movie records go on waiting, while the
  // 100th banner record starts an upload of all three lists. If that fails, the list stays full
  // and the next record tries again.
  if (resultSendMode != SendMode::InBoot || list.size() >= kMostHeldBack) SendResult();
}

// A movie of AppLovin watched to the end gives the text movie_success,{movie_network=applovin,}
// with a comma after each pair.
void AdResult::EngineAnalyticsCustomEvent(const std::string& name,
                                          const EventParameters& parameters) {
  std::string event = name + ",{";
  for (const auto& [key, value] : parameters) event += fmt::format("{}={},", key, value);
  event += "}";
  base::LogDebug("{}", event);
  engine::ReportOutput("analytics", event);
}

void AdResult::SendResult() {
  const bool empty = results.empty() && resultsMovie.empty() && resultsInterstitial.empty();
  // A second upload at the same time would send the same records again, and both would then erase
  // from the front of the lists.
  if (!empty && !connecting) StartRoutine(_SendResult());
}

engine::Routine AdResult::_SendResult() {
  // Besides marking the upload as running, this tells the batches to go on. A failed batch clears
  // it, and the later ones then return without connecting.
  connecting = true;
  co_await SendBatch<ConnectorExecAdResult>(&results);
  co_await SendBatch<ConnectorExecAdResultMovie>(&resultsMovie);
  co_await SendBatch<ConnectorExecAdResultInterstitial>(&resultsInterstitial);
  connecting = false;
}

template <class Upload, class Record>
engine::Routine AdResult::SendBatch(std::vector<Record>* list) {
  if (!connecting || list->empty()) co_return;
  // Outcomes may be added while the upload runs. With 5 records sent and 2 added meanwhile, the
  // first 5 are erased and the 2 new ones stay for a later upload.
  const size_t sent = list->size();
  Upload& connector = GetNode().Add<Upload>();
  co_await connector.Connect(*list);
  // Read before the connector is destroyed.
  connecting = connector.success;
  connector.Destroy();
  if (!connecting) co_return;
  // Saved batch by batch, so that neither a later failure nor a quit sends these again.
  list->erase(list->begin(), list->begin() + sent);
  Save();
}

void AdResult::Init() {
  results.clear();
  resultsMovie.clear();
  resultsInterstitial.clear();
  resultSendMode = SendMode::EveryTime;
  enableEngineAnalytics = false;
}

void AdResult::Load() {
  // Sets the defaults that hold when there is no file yet.
  Init();
  if (!base::FileExists(path())) return;
  const std::string bytes = base::ReadFile(path()).value_or("");
  try {
    base::ByteReader reader(bytes);
    Read(reader);
  } catch (const base::FormatError& failure) {
    base::LogWarning("the advert outcome log is damaged and starts anew: {}", failure.what());
    base::RemovePath(path());
    // Reading may have filled some of the lists before it failed, so everything is reset again.
    Init();
  }
}

// Writes the whole log anew each time, along with the send mode and the analytics switch, so the
// next launch starts with the settings last saved.
void AdResult::Save() const {
  base::ByteWriter writer;
  Write(writer);
  base::WriteFile(path(), writer.Bytes());
}

// The order has to match Write exactly: the interstitials come last, after the mode and the
// switch. A change to either method alone would misread the file, and a change to both would
// misread files already stored.
void AdResult::Read(base::ByteReader& reader) {
  ReadRecords(reader, results);
  ReadRecords(reader, resultsMovie);
  ReadEnum(reader, resultSendMode);
  enableEngineAnalytics = reader.ReadByte() != 0;
  ReadRecords(reader, resultsInterstitial);
}

void AdResult::Write(base::ByteWriter& writer) const {
  WriteRecords(writer, results);
  WriteRecords(writer, resultsMovie);
  writer.WriteByte(static_cast<uint8_t>(resultSendMode));
  writer.WriteByte(enableEngineAnalytics);
  WriteRecords(writer, resultsInterstitial);
}

}  // namespace ads
