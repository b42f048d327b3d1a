#pragma once

#include "tween/my_tween.h"

namespace scenes {

/// Starts a node sliding sideways, in place of any tween that it has. `co_await` the result to wait
/// for its arrival.
inline engine::Until SlideTo(engine::Node& node, float x, float seconds) {
  tween::MyTween::ClearOn(node);
  const engine::Ref<tween::MyTween> slide =
      tween::MyTween::Move(node, {x, node.position.y, node.position.z}, seconds);
  // The easing stops just short of its end.
  slide->OnFinish += [&node, x] { node.position.x = x; };
  return {[slide] { return !slide->IsEnabled(); }};
}

/// Puts a node at `x` at once, and ends any slide.
inline void PlaceAt(engine::Node& node, float x) {
  tween::MyTween::ClearOn(node);
  node.position.x = x;
}

}  // namespace scenes
