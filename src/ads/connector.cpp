/*
 * Talks to the advert server: packs a request as MessagePack, posts it, waits for the reply with a
 * time limit and unpacks it. The public Connect methods supply the address, a handler that adds
 * their own keys and, for the network lists, a handler that reads the reply; _Connect does the
 * rest in one routine. Settings common to the replies go to the AdResult singleton, the lists stay
 * in the connector. Callers must check success after awaiting, because failures are logged and not
 * passed on.
 */
#include "ads/connector.h"

#include "ads/timed_wait.h"
#include "base/log.h"
#include "base/settings.h"
#include "base/text.h"
#include "engine/machine.h"
#include "engine/runtime.h"
#include "engine/screen.h"

namespace ads {
namespace {

// 1,048,576 bytes, the largest reply that the transfer is told to accept.
constexpr size_t kMaxReplyBytes = size_t{1} << 20;

std::string UrlOf(std::string_view action) {
  return fmt::format("{}/index.php/{}", AdConfig::AD_SERVER_URL(), action);
}

// A missing key gives an empty code instead of an error, and the id lookup then decides what
// becomes of the entry.
std::string_view CodeOf(const MsgPackData& entry, std::string_view key) {
  const MsgPackData* code = entry.Find(key);
  return code ? code->Text() : std::string_view();
}

ApiKey ApiKeyOf(const MsgPackData& entry) { return {entry.At("api_key").Text()}; }

// A missing list adds nothing, and entries for which read gives nullopt are dropped. If read
// throws, the entries before it remain in infos.
template <class Info>
void ReadList(const MsgPackData& reply, std::string_view key,
              std::optional<Info> (*read)(const MsgPackData&), std::vector<Info>& infos) {
  const MsgPackData* list = reply.Find(key);
  if (!list) return;
  for (const MsgPackData& entry : list->Elements()) {
    if (std::optional<Info> info = read(entry)) infos.push_back(std::move(*info));
  }
}

// Two records, for example, become a "result" list of two maps, with the id translated back to the
// server's code. The list is built here and owned by the handler, so the handler does not refer to
// the records.
template <class Record>
Connector::CreatePostDataHandler ResultsOf(const std::vector<Record>& records) {
  MsgPackData::List list;
  for (const auto& [resultType, id] : records) {
    list.push_back({MsgPackData::Map{{"result_type", {static_cast<int>(resultType)}},
                                     {"ad_code", {AdConfig::Id2Code(id)}}}});
  }
  return [list = std::move(list)](MsgPackData::Map& map) { map.push_back({"result", {list}}); };
}

}  // namespace

// The arguments are taken by value because the routine goes on after the caller's statement has
// ended, and its frame must own them.
engine::Routine Connector::_Connect(std::string url, CreatePostDataHandler onCreatePostData,
                                    ParseResponseHandler onParseResponse) {
  // Stays false through a timeout, a transfer error and a reply that cannot be read.
  success = false;
  MsgPackData::Map map = CreatePostData();
  if (onCreatePostData) onCreatePostData(map);
  const MsgPackData request{std::move(map)};
  if (base::IsDebugLog()) base::LogDebug("{}\n{}", url, ToStringMsgPackData(request));

  const auto transfer =
      engine::Provided<engine::Http>().Start({.method = base::HttpRequest::Method::Post,
                                              .url = url,
                                              .body = PackMsgPackData(request),
                                              .maxReplyBytes = kMaxReplyBytes});
  co_await AtMost(kTimeoutSeconds, [transfer] { return transfer->done; });
  // The order matters: error and reply are looked at just when the transfer is done.
  if (!transfer->done || !transfer->error.empty()) {
    base::LogWarning("www.error={}", transfer->done ? transfer->error : "timed out");
    co_return;
  }
  try {
    ParseResponse(transfer->reply.body, onParseResponse);
    // Reached after both the common settings and the connector's own keys have been read without
    // an exception.
    success = true;
  } catch (const std::runtime_error& failure) {
    base::LogWarning("{}: {}", url, failure.what());
  }
}

MsgPackData::Map Connector::CreatePostData() {
  const AdConfig& config = AdConfig::instance();
  return {{"app_code", {config.appCode}},
          {"ver_lib", {AdConfig::LIBRARY_VERSION}},
          {"os_code", {OS_CODE}},
          {"ver_app", {config.appVersion}},
          {"ver_engine", {std::string(base::VersionText())}}};
}

// The common settings are stored before the connector's own handler runs, so they hold even if
// that handler throws. A key that is absent leaves the present setting alone.
void Connector::ParseResponse(std::string_view bytes, const ParseResponseHandler& onParseResponse) {
  const MsgPackData reply = ConvertMsgPackData(bytes);
  if (base::IsDebugLog()) base::LogDebug("{}", ToStringMsgPackData(reply));
  const MsgPackData* mode = reply.Find("result_send_mode");
  AdResult& log = AdResult::instance();
  if (mode) log.resultSendMode = AdConfig::ResultSendMode{mode->Number()};
  if (const MsgPackData* analytics = reply.Find("engine_analytics")) {
    // Text "1" turns it on and other text, such as "0", turns it off.
    log.enableEngineAnalytics = analytics->Text() == "1";
  }
  if (onParseResponse) onParseResponse(reply);
}

engine::Routine ConnectorGetAdNetwork::Connect(std::string adType) {
  // Emptied before the request, so a failed one leaves no lists from an earlier call.
  adInfos.clear();
  movieInfos.clear();
  interstitialInfos.clear();
  reloadTime = 0;
  // Runs later, inside the routine, and therefore holds its own copy of adType.
  const auto addOwnKeys = [adType](MsgPackData::Map& map) {
    const engine::DeviceInfo device = engine::Provided<engine::Host>().Device();
    const engine::Screen& screen = engine::Screen::Current();
    map.insert(map.end(), {{"os_detail", {device.operatingSystem}},
                           {"device_model", {device.model}},
                           {"ad_type", {adType}},
                           {"screen_width", {screen.width}},
                           {"screen_height", {screen.height}}});
  };
  // The reply handler keeps this connector's address, so the connector must live until the routine
  // has ended.
  return _Connect(UrlOf("get_adnetwork"), addOwnKeys,
                  [this](const MsgPackData& reply) { ParseResponse(reply); });
}

// The lists are filled one after another. If a later one throws, the earlier ones stay filled
// while success is false, so the lists mean something only together with success.
void ConnectorGetAdNetwork::ParseResponse(const MsgPackData& reply) {
  ReadList(reply, "adnetwork", GetAdInfo, adInfos);
  const MsgPackData* time = reply.Find("reload_time");
  // The time is accepted as text alone: " 30 " gives 30, while text that is no number, or a value
  // of another type, gives 0.
  if (const auto* text = time ? std::get_if<std::string>(&time->value) : nullptr) {
    reloadTime = base::ParseNumber(base::Trim(*text)).value_or(0);
  }
  ReadList(reply, "movie", GetMovieInfo, movieInfos);
  ReadList(reply, "interstitial", GetInterstitialInfo, interstitialInfos);
}

// The order and types in parameter are a contract with the adapter's SetParameter, which reads
// them by position. Nend's banner wants the spot as a number.
std::optional<ConnectorGetAdNetwork::AdInfo> ConnectorGetAdNetwork::GetAdInfo(
    const MsgPackData& entry) {
  AdInfo info{AdConfig::Code2Id(CodeOf(entry, "ad_code"))};
  switch (info.id) {
    case BannerId::AdMobMediation:
      info.parameter = {entry.At("mediation_id").Text()};
      break;
    case BannerId::Nend:
      info.parameter = {ApiKeyOf(entry), entry.At("spot_id").Number()};
      break;
    case BannerId::Corvane:
      // One parameter for each house advert, so the length of this list varies.
      for (const MsgPackData& advert : entry.At("corvane_ads").Elements()) {
        info.parameter.emplace_back(GetCorvaneAdInfo(advert));
      }
      break;
    case BannerId::AdMob:
      info.parameter = {entry.At("banner_ad_unit_id").Text()};
      break;
    default:
      // Leaves before the priority is read, so an entry of an unhandled network need not have one.
      return std::nullopt;
  }
  info.priority = entry.At("priority").Number();
  return info;
}

// Nend's spot stays text here, as NendAccount::Read expects. An id other than the two below keeps
// an empty parameter list.
std::optional<ConnectorGetAdNetwork::MovieInfo> ConnectorGetAdNetwork::GetMovieInfo(
    const MsgPackData& entry) {
  MovieInfo info{AdConfig::Code2IdMovie(CodeOf(entry, "movie_code"))};
  if (info.id == MovieId::None) return std::nullopt;
  info.priority = entry.At("priority").Number();
  if (info.id == MovieId::EngineAds) {
    info.parameter = {entry.At("game_id").Text()};
  } else if (info.id == MovieId::Nend) {
    info.parameter = {ApiKeyOf(entry), entry.At("spot_id").Text()};
  }
  return info;
}

std::optional<ConnectorGetAdNetwork::InterstitialInfo> ConnectorGetAdNetwork::GetInterstitialInfo(
    const MsgPackData& entry) {
  InterstitialInfo info{AdConfig::Code2IdInterstitial(CodeOf(entry, "ad_code"))};
  if (info.id == InterstitialId::None) return std::nullopt;
  info.priority = entry.At("priority").Number();
  if (info.id == InterstitialId::AdMob) {
    info.parameter = {entry.At("ad_unit_id").Text()};
  } else if (info.id != InterstitialId::AppLovin) {
    info.parameter = {ApiKeyOf(entry), entry.At("spot_id").Text()};
  }
  return info;
}

HouseAdInfo ConnectorGetAdNetwork::GetCorvaneAdInfo(const MsgPackData& advert) {
  return {.bannerUrl = advert.At("image_url").Text(),
          .urlScheme = advert.At("url_scheme").Text(),
          .clickUrl = advert.At("click_url").Text(),
          .priority = advert.At("priority").Number()};
}

// ResultsOf copies the records while the arguments are evaluated, so they need not outlive this
// call. With no handler for the reply, just the common settings are taken from it.
engine::Routine ConnectorExecAdResult::Connect(const std::vector<AdResult::Result>& records) {
  return _Connect(UrlOf("exec_ad_result"), ResultsOf(records), {});
}

engine::Routine ConnectorExecAdResultMovie::Connect(
    const std::vector<AdResult::ResultMovie>& records) {
  return _Connect(UrlOf("exec_ad_result_movie"), ResultsOf(records), {});
}

engine::Routine ConnectorExecAdResultInterstitial::Connect(
    const std::vector<AdResult::ResultInterstitial>& records) {
  return _Connect(UrlOf("exec_ad_result_interstitial"), ResultsOf(records), {});
}

}  // namespace ads
