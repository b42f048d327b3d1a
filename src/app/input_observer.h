#pragma once

#include <set>
#include <string>

#include "engine/component.h"

namespace app {

/// Counts the touches in chosen scenes, and every few seconds adds them to a saved total.
class InputObserver final : public engine::Component {
 public:
  static constexpr float DEFAULT_SAVE_SPAN = 10;

  static InputObserver& instance();

  void AddCheckSceneName(std::string sceneName) { sceneNames.insert(std::move(sceneName)); }
  /// A negative span is ignored.
  void SetSaveSpan(float seconds);
  void ClearCnt(bool withSaveCnt);

  void EachStep() override;

 private:
  std::set<std::string> sceneNames;
  int cnt = 0;
  float saveSpan = DEFAULT_SAVE_SPAN;
  double prevSaveTime = 0;
};

}  // namespace app
