#include "scenes/transition/transition_layout.h"

#include "app/transition_controller.h"
#include "ui/theme.h"

namespace scenes {

void BuildTransitionScene(engine::Node& root) {
  // Using the common atlas here also saves every scene from loading it again.
  ui::AddDimmer(root, "Backdrop").color = ui::kLacquer;
  root.AddChild("TransitionController").Add<app::TransitionController>();
}

}  // namespace scenes
