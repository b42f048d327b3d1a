#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ads/ad_config.h"
#include "base/bytes.h"
#include "engine/component.h"

namespace ads {

/// The outcomes of adverts that the server has not yet accepted, kept in a file across launches.
class AdResult final : public engine::Component {
 public:
  struct Result {
    AdConfig::ResultType resultType;
    BannerId adNetworkId;
  };
  struct ResultMovie {
    AdConfig::ResultTypeMovie resultType;
    MovieId movieId;
  };
  struct ResultInterstitial {
    AdConfig::ResultType resultType;
    InterstitialId adNetworkId;
  };

  static AdResult& instance();
  static std::string path();

  void OnFinishReloadBanner(BannerId id, bool result);
  void OnClickBanner(BannerId id);
  void OnShowMovie(MovieId id);
  void OnFinishMovie(MovieId id, bool success);
  void OnFinishShowInterstitial(InterstitialId id, bool result);
  void OnClickInterstitial(InterstitialId id);

  /// Starts an upload, unless one is running or there is nothing to send.
  void SendResult();

  /// The server's replies set these two.
  AdConfig::ResultSendMode resultSendMode = AdConfig::ResultSendMode::EveryTime;
  bool enableEngineAnalytics = false;

 private:
  using EventParameters = std::vector<std::pair<std::string, std::string>>;

  void WhenCreated() override;
  void WhenStarted() override { SendIfInBoot(); }
  void WhenPaused(bool paused) override;
  void SendIfInBoot();

  void AddResult(AdConfig::ResultType resultType, BannerId adNetworkId);
  void AddResult(AdConfig::ResultTypeMovie resultType, MovieId movieId);
  void AddResultInterstitial(AdConfig::ResultType resultType, InterstitialId adNetworkId);
  template <class Record>
  void Add(std::vector<Record>& list, Record record, const std::string& eventPrefix,
           const std::string& eventKey);
  static void EngineAnalyticsCustomEvent(const std::string& name,
                                         const EventParameters& parameters);

  engine::Routine _SendResult();
  /// Takes the records that the server accepts out of the list.
  template <class Upload, class Record>
  engine::Routine SendBatch(std::vector<Record>* list);

  void Init();
  void Load();
  void Save() const;
  void Read(base::ByteReader& reader);
  void Write(base::ByteWriter& writer) const;

  // Oldest first.
  std::vector<Result> results;
  std::vector<ResultMovie> resultsMovie;
  std::vector<ResultInterstitial> resultsInterstitial;
  /// An upload is running, and none of its batches has failed.
  bool connecting = false;
};

}  // namespace ads
