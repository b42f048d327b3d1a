#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_result.h"
#include "ads/ad_types.h"
#include "ads/msgpack_data.h"
#include "engine/component.h"

namespace ads {

/// One request to the advert server. The requester adds it to its node, awaits `Connect`, reads the
/// outcome and destroys it.
class Connector : public engine::Component {
 public:
  using CreatePostDataHandler = std::function<void(MsgPackData::Map&)>;
  using ParseResponseHandler = std::function<void(const MsgPackData&)>;

  /// The game takes its phone's branches on every machine.
  static constexpr int OS_CODE = AdConfig::OS_CODE_ANDROID;
  static constexpr int kTimeoutSeconds = 10;

  /// The whole reply has been read.
  bool success = false;

 protected:
  engine::Routine _Connect(std::string url, CreatePostDataHandler onCreatePostData,
                           ParseResponseHandler onParseResponse);

 private:
  static MsgPackData::Map CreatePostData();
  static void ParseResponse(std::string_view reply, const ParseResponseHandler& onParseResponse);
};

/// Fetches the lists of networks for one advert type.
class ConnectorGetAdNetwork final : public Connector {
 public:
  using AdInfo = NetworkInfo<BannerId>;
  using MovieInfo = NetworkInfo<MovieId>;
  using InterstitialInfo = NetworkInfo<InterstitialId>;

  engine::Routine Connect(std::string adType);

  std::vector<AdInfo> adInfos;
  int reloadTime = 0;
  std::vector<MovieInfo> movieInfos;
  std::vector<InterstitialInfo> interstitialInfos;

 private:
  void ParseResponse(const MsgPackData& reply);
  /// Each gives none for a network that the library does not know.
  static std::optional<AdInfo> GetAdInfo(const MsgPackData& entry);
  static std::optional<MovieInfo> GetMovieInfo(const MsgPackData& entry);
  static std::optional<InterstitialInfo> GetInterstitialInfo(const MsgPackData& entry);
  static HouseAdInfo GetCorvaneAdInfo(const MsgPackData& advert);
};

class ConnectorExecAdResult final : public Connector {
 public:
  engine::Routine Connect(const std::vector<AdResult::Result>& records);
};

class ConnectorExecAdResultMovie final : public Connector {
 public:
  engine::Routine Connect(const std::vector<AdResult::ResultMovie>& records);
};

class ConnectorExecAdResultInterstitial final : public Connector {
 public:
  engine::Routine Connect(const std::vector<AdResult::ResultInterstitial>& records);
};

}  // namespace ads
