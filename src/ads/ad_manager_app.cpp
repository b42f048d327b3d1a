#include "ads/ad_manager_app.h"

#include "engine/scenes.h"

namespace ads {

AdManagerApp& AdManagerApp::instance() { return engine::Service<AdManagerApp>("AdManagerApp"); }

void AdManagerApp::OnCleate() {}

engine::Routine AdManagerApp::Init() { co_return; }

void AdManagerApp::CreateBunner(bool) { flgCreateBunner = true; }
void AdManagerApp::SetVisibleBunner(bool) {}
void AdManagerApp::ReloadBunner() {}

void AdManagerApp::CreateBunnerCorvane(bool) { flgCreateBunnerCorvane = true; }
void AdManagerApp::SetVisibleBunnerCorvane(bool) {}
void AdManagerApp::ReloadBunnerCorvane() {}

void AdManagerApp::ShowMovie(std::function<void(bool)> onResult) {
  After(0, [onResult] {
    if (onResult) onResult(false);
  });
}

engine::Routine AdManagerApp::ShowInterstitial(std::function<void()> onFinish) {
  if (onFinish) onFinish();
  co_return;
}

engine::Routine AdManagerApp::ReadyInterstitial(float) { co_return; }

bool AdManagerApp::IsReadyInterstitial() const { return false; }

}  // namespace ads
