#pragma once

#include <optional>

#include "ads/ad_plugin.h"
#include "device/nend.h"

namespace ads {

/// What addresses a full-screen advert of nend, as the server sent it. A spot id that is no number
/// makes every load fail.
struct NendAccount {
  void Read(const ParameterList& parameter);
  bool IsComplete() const { return !apiKey.empty() && !spotId.empty(); }
  std::optional<device::nend::Spot> Spot() const;

  std::string apiKey;
  std::string spotId;
};

/// Its show ends as soon as the advert has come up, since the plug-in tells no more than that.
class AdPluginInterstitialNend final : public AdPluginInterstitial {
 public:
  void SetParameter(const ParameterList& parameter) override { account.Read(parameter); }
  void Ready() override;
  bool IsReady() const override { return interstitial && isLoaded; }

 private:
  void CreateNendAdInterstitial();
  void StartInterstitial() override;

  engine::Ref<device::nend::InterstitialController> interstitial;
  NendAccount account;
  bool isLoaded = false;
};

class AdPluginInterstitialNendFullBoard final : public AdPluginInterstitial {
 public:
  void SetParameter(const ParameterList& parameter) override { account.Read(parameter); }
  void Ready() override;
  bool IsReady() const override { return fullboard && isReady; }

  NendAccount account;

 private:
  void CreateFullboard();
  void OnEvent(device::nend::FullBoard::Event event, int errorKind);
  void StartInterstitial() override;

  std::unique_ptr<device::nend::FullBoard> fullboard;
  std::atomic<bool> isReady = false;
};

/// Makes a new video for every show.
class AdPluginInterstitialNendVideo final : public AdPluginInterstitial {
 public:
  void SetParameter(const ParameterList& parameter) override { account.Read(parameter); }
  void Ready() override;
  bool IsReady() const override { return interstitialVideoAd && interstitialVideoAd->IsLoaded(); }

 private:
  void WhenDestroyed() override { ReleaseRewardedVideoAd(); }
  void CreateRewardedVideoAd();
  void ReleaseRewardedVideoAd() { interstitialVideoAd.reset(); }
  void OnEvent(const device::nend::Video::Report& report);
  void StartInterstitial() override;
  void FinishShow(bool result);

  std::unique_ptr<device::nend::Video> interstitialVideoAd;
  NendAccount account;
};

/// Keeps its video, and loads it again after every show.
class AdPluginMovieNend final : public AdPluginMovie {
 public:
  void SetParameter(const ParameterList& parameter) override { account.Read(parameter); }
  void Ready() override;
  bool IsReady() const override { return rewardedVideoAd && rewardedVideoAd->IsLoaded(); }

 private:
  void WhenDestroyed() override { ReleaseRewardedVideoAd(); }
  void CreateRewardedVideoAd();
  void ReleaseRewardedVideoAd() { rewardedVideoAd.reset(); }
  void OnEvent(const device::nend::Video::Report& report);
  void StartMovie() override;
  void FinishShow();

  std::unique_ptr<device::nend::Video> rewardedVideoAd;
  NendAccount account;
};

}  // namespace ads
