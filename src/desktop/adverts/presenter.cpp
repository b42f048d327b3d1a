#include "desktop/adverts/presenter.h"

#include "engine/scenes.h"

namespace desktop {

AdvertPresenter::AdvertPresenter() : tipIndex(engine::NewSeed()) {}

AdvertPresenter& AdvertPresenter::instance() {
  return engine::Service<AdvertPresenter>("AdvertPresenter");
}

void AdvertPresenter::Load(const engine::Object& asker, std::function<void(bool)> answer) {
  if (script == Script::Stall) return;
  // The script is read now, so changing it before the answer comes does not alter this load.
  After(0, [alive = engine::Ref(asker), answer, loaded = script != Script::FailToLoad] {
    if (alive) answer(loaded);
  });
}

const Tip& AdvertPresenter::NextTip() { return Tips()[tipIndex++ % Tips().size()]; }

}  // namespace desktop
