/*
 * Derives the root size from the viewport's shape and finds the camera that claims a layer.
 */
#include "engine/screen.h"

namespace engine {

Screen& Screen::Current() { return Singleton<Screen>(); }

Screen Screen::OfSize(int width, int height) {
  // 768 by 1024 is squat, as 2048 < 2304, and gets a root of 720 by 960.
  if (2 * height < 3 * width) return {width, height, 960 * width / height, 960};
  return {width, height, 640, 640 * height / width};
}

const Camera* Camera::Of(Layer layer) {
  for (const Camera* camera : All()) {
    if (camera->layer == layer) return camera;
  }
  return nullptr;
}

}  // namespace engine
