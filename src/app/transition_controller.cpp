/*
 * Changes scenes by way of "Transition", whose controller frees unused assets, shows an
 * interstitial if asked to, and then loads the scene remembered in the shared state.
 */
#include "app/transition_controller.h"

#include "data/general_data.h"
#include "engine/atlas.h"
#include "engine/scenes.h"

namespace app {

void TransitionController::LoadLevel(std::string name) {
  if (const Action leave = onLeaveScene()) leave();
  prevScene() = std::exchange(nextScene(), std::move(name));
  engine::LoadScene("Transition");
}

engine::Routine TransitionController::Pass() {
  engine::UnloadUnusedAssets();
  if (showInterstitialFlg()) {
    if (const auto show = showInterstitial()) co_await show(onInterstitialFinish());
    // The request is used up and its counter zeroed even when no advert routine is set.
    showInterstitialFlg() = false;
    onInterstitialFinish() = nullptr;
    data::KkGeneralData& general = data::KkDataManager::instance().generalData();
    general.SetInt(data::KkGeneralData::AD_INTERSTITIAL_CNT, 0);
    general.OnSave();
  }
  engine::LoadScene(nextScene());
}

}  // namespace app
