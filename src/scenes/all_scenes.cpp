#include "scenes/all_scenes.h"

namespace scenes {

void RegisterAll() {}

}  // namespace scenes
