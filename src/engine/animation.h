#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "engine/component.h"

namespace engine {

/// How a value travels to a key from the key before it.
enum class Ease { Linear, In, Out, InOut, Overshoot };

struct Key {
  float time;
  float value;
  Ease ease = Ease::Linear;
};

/// The value at `time` of the curve through the keys; it rests before the first and after the last.
float Curve(float time, std::initializer_list<Key> keys);

/// A hand-made animation: `pose` arranges its nodes for any moment from 0 to `length` seconds.
struct Clip {
  float length = 1;
  bool loop = false;
  std::function<void(float time)> pose;
};

/// Plays one of its named clips at a time. It stops when its node turns inactive.
class Animation final : public Component {
 public:
  void AddClip(const std::string& name, Clip clip);

  /// Starts the clip, the first one added by default, unless it is already playing.
  void Play(const std::string& name = {}, float fromTime = 0);
  void Stop() { playing = nullptr; }
  bool IsPlaying() const { return playing != nullptr; }
  /// Shows one moment of a clip without playing it.
  void Sample(const std::string& name, float at) const { clips.at(name).pose(at); }

  float speed = 1;

 private:
  void EachStep() override;
  void WhenDisabled() override { Stop(); }

  std::map<std::string, Clip> clips;
  std::string firstClip;
  const Clip* playing = nullptr;
  float time = 0;
};

}  // namespace engine
