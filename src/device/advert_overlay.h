#pragma once

#include "engine/node.h"

/// Where adverts are drawn, whoever draws them.
namespace device {

/// Back to front.
enum class AdvertDepth { Banner = -10, FullScreen = 1000 };

/// Adds a child that is drawn and touched in front of every scene.
engine::Node& AddAdvertNode(engine::Node& parent, std::string_view name, AdvertDepth depth);

/// Makes an advert's node swallow the touches that its widgets do not take, and the back key.
void ShieldScreen(engine::Node& node);

engine::Vec2 RootSize();
/// The point of the root for an anchor from (0, 0) at the bottom left to (1, 1).
inline engine::Vec2 AnchorPoint(engine::Vec2 anchor) { return (anchor - 0.5f) * RootSize(); }

}  // namespace device
