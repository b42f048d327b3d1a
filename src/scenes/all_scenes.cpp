#include "scenes/all_scenes.h"

#include "engine/scenes.h"
#include "scenes/transition/transition_layout.h"

namespace scenes {

void RegisterAll() { engine::RegisterScene("Transition", BuildTransitionScene); }

}  // namespace scenes
