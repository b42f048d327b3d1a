/*
 * Counts finger releases while the scene shown or being loaded is a chosen one, and moves the
 * count to the saved total.
 */
#include "app/input_observer.h"

#include "app/transition_controller.h"
#include "data/general_data.h"
#include "engine/input.h"
#include "engine/scenes.h"

namespace app {
namespace {

constexpr auto kTotal = data::KkGeneralData::BUG_CHECK_INPUT_CNT;

data::KkGeneralData& General() { return data::KkDataManager::instance().generalData(); }

}  // namespace

InputObserver& InputObserver::instance() { return engine::Service<InputObserver>("InputObserver"); }

void InputObserver::SetSaveSpan(float seconds) {
  if (seconds >= 0) saveSpan = seconds;
}

void InputObserver::ClearCnt(bool withSaveCnt) {
  cnt = 0;
  if (!withSaveCnt) return;
  General().SetInt(kTotal, 0);
  General().OnSave();
}

void InputObserver::EachStep() {
  // With a span of 10 and a save at 100, touches made at 103 are saved by the first step after
  // 110.
  if (cnt > 0 && engine::Now() > prevSaveTime + saveSpan) {
    General().AddInt(kTotal, std::exchange(cnt, 0));
    General().OnSave();
    prevSaveTime = engine::Now();
  }
  if (engine::Input::Current().WasFingerReleased() &&
      sceneNames.contains(TransitionController::nextScene())) {
    ++cnt;
  }
}

}  // namespace app
