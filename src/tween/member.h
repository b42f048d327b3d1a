#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace engine {
class AudioSource;
}

namespace tween {

using Quaternion = glm::vec4;
using Value =
    std::variant<float, double, int, engine::Vec2, engine::Vec3, engine::Color, Quaternion>;

/// A member that `MyTween::Tween` can drive by name. A type offers its table through a function
/// `std::vector<Member> TweenMembers(Type&)` in its own namespace.
struct Member {
  template <class T>
  static Member Field(std::string_view name, T& field) {
    return {name, field, [&field](const Value& value) { field = std::get<T>(value); }};
  }

  std::string_view name;
  Value current;
  /// Is given values of the kind of `current`.
  std::function<void(const Value&)> set;
};

/// "volume".
std::vector<Member> TweenMembers(engine::AudioSource& source);

}  // namespace tween
