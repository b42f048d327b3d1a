/*
 * Gives each scene name its builder function and fills the transition code's advert slot with a
 * callback into the advert manager.
 */
#include "scenes/all_scenes.h"

#include "ads/ad_manager_app.h"
#include "app/transition_controller.h"
#include "data/build_const.h"
#include "engine/scenes.h"
#include "scenes/ad_sample/corvane_ad_sample.h"
#include "scenes/boot/boot_controller.h"
#include "scenes/collection/collection_layout.h"
#include "scenes/collection/present_controller.h"
#include "scenes/match/game_controller.h"
#include "scenes/options/option_controller.h"
#include "scenes/options/rule_controller.h"
#include "scenes/records/record_controller.h"
#include "scenes/survey/shop_controller.h"
#include "scenes/title/title_layout.h"
#include "scenes/transition/transition_layout.h"

namespace scenes {

void RegisterAll() {
  engine::RegisterScene("Boot", BuildBootScene);
  engine::RegisterScene("Collection", BuildCollectionScene);
  engine::RegisterScene("Game", BuildGameScene);
  engine::RegisterScene("Option", BuildOptionScene);
  engine::RegisterScene("Present", BuildPresentScene);
  engine::RegisterScene("Record", BuildRecordScene);
  engine::RegisterScene("Rule", BuildRuleScene);
  engine::RegisterScene("Shop", BuildShopScene);
  engine::RegisterScene("Title", BuildTitleScene);
  engine::RegisterScene("Transition", BuildTransitionScene);
  // Outside debug builds the advert test screen is known to the engine only if APP_DEBUG() returns
  // true.
  if (engine::IsDebugBuild() || data::BuildConst::APP_DEBUG()) {
    engine::RegisterScene("CorvaneAdSample", BuildAdSampleScene);
  }

  // The slot is a stored function that this line sets, so transitions can ask for an interstitial
  // through it. The advert manager is looked up when the callback runs, not at registration, and
  // onFinish is handed on to it.
  app::TransitionController::showInterstitial() = [](std::function<void()> onFinish) {
    return ads::AdManagerApp::instance().ShowInterstitial(std::move(onFinish));
  };
}

}  // namespace scenes
