#pragma once

#include "engine/node.h"

namespace scenes {

/// Has a page for each group of the catalogue as it stands when the scene is loaded.
void BuildCollectionScene(engine::Node& root);

}  // namespace scenes
