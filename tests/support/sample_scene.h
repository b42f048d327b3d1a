#pragma once

#include "engine/node.h"

namespace support {

/// A scene with a little of everything that the machine draws and touches: cards at three sizes,
/// the four fonts, a clipped list, a text field "Name", and "Button", whose message "OnCount"
/// counts up the label "Count". Whatever it hears, it also logs.
void BuildSampleScene(engine::Node& root);

}  // namespace support
