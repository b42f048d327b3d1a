/*
 * Passes rewarded movies to the engine's advert service and turns its callbacks into the state of
 * the base class. SetParameter() starts the service, Ready() only asks whether it is supported,
 * and OnReady() reports a movie that has arrived.
 */
#include "ads/adapters/engine_ads.h"

#include "base/log.h"
#include "engine/runtime.h"

namespace ads {
namespace {

device::EngineAds& Service() { return engine::Provided<device::EngineAds>(); }

}  // namespace

void AdPluginMovieEngineAds::Listen() {
  // SetParameter(), Ready() and StartMovie() all come here, so the flag keeps the adapter from
  // being added twice, whichever runs first.
  if (!std::exchange(isAddListner, true)) Service().AddListener(*this);
}

void AdPluginMovieEngineAds::SetParameter(const ParameterList& parameter) {
  if (parameter.empty()) return;
  // Before Initialize(), so that no callback from the start is missed.
  Listen();
  Service().Initialize(std::get<std::string>(parameter[0]));
}

void AdPluginMovieEngineAds::Ready() {
  isSupportedEngineAds = Service().IsSupported();
  Listen();
}

bool AdPluginMovieEngineAds::IsReady() const { return isSupportedEngineAds && Service().IsReady(); }

void AdPluginMovieEngineAds::StartMovie() {
  if (!isSupportedEngineAds) return FailShow();
  Listen();
  Service().Show();
}

void AdPluginMovieEngineAds::OnReady(const std::string& placementId) {
  base::LogDebug("EngineAds: ready ({})", placementId);
  OnFinishReady();
}

void AdPluginMovieEngineAds::OnError(const std::string& message) {
  base::LogDebug("EngineAds: error ({})", message);
  // An error ends the show, and the movie does not count as watched.
  isComplete = isShowing = false;
}

void AdPluginMovieEngineAds::OnStart(const std::string& placementId) {
  base::LogDebug("EngineAds: start ({})", placementId);
}

void AdPluginMovieEngineAds::OnFinish(const std::string&, device::EngineAds::Result result) {
  base::LogDebug("EngineAds: finish ({})", static_cast<int>(result));
  // Any other result, such as a skipped movie, earns nothing. It is set before isShowing is
  // cleared, so the result is there when the show ends.
  isComplete = result == device::EngineAds::Result::Finished;
  isShowing = false;
}

}  // namespace ads
