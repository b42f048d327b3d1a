/*
 * Runs a full-screen show as a routine that lasts until isShowing is cleared, and tells waiting
 * callbacks when a load ends.
 */
#include "ads/ad_plugin.h"

#include "ads/ad_manager.h"
#include "engine/node.h"

namespace ads {

void Adapter::WhenCreated() { adManager = GetNode().Get<AdManager>(); }

void AdPluginFullScreen::OnFinishReady() {
  // The list is emptied first, so a callback that registers another does not change the list being
  // walked.
  for (const auto& callback : std::exchange(onFinishReady, {})) callback();
}

void AdPluginFullScreen::EnqueueFinishReady() {
  adManager->EnqueueEvent([this] { OnFinishReady(); });
}

void AdPluginFullScreen::FailShow() {
  isError = true;
  isShowing = false;
}

engine::Routine AdPluginInterstitial::Show() {
  // Reset before the start, which may fail at once and set isError.
  isClick = isError = false;
  isShowing = true;
  StartInterstitial();
  co_await engine::Until{[this] { return !isShowing; }};
}

engine::Routine AdPluginMovie::Show() {
  isComplete = isError = false;
  isShowing = true;
  StartMovie();
  co_await engine::Until{[this] { return !isShowing; }};
}

}  // namespace ads
