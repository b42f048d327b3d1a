#pragma once

#include "engine/node.h"

namespace scenes {

/// The scene between any two others. It is seen only behind an interstitial advert.
void BuildTransitionScene(engine::Node& root);

}  // namespace scenes
