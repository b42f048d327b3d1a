#pragma once

#include "engine/node.h"

namespace scenes {

class TitleController;

void BuildTitleScene(engine::Node& root);
/// The part of the scene that is hidden until it is asked for.
void AddTitleDialogs(engine::Node& root, TitleController& title);

}  // namespace scenes
