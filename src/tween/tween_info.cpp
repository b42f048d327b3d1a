/*
 * Turns a tween's progress into values and writes them to a target. The `Ease` overloads blend one
 * kind of value each, vectors and colours part by part. `TweenInfoCommon` looks its member up by
 * name, converts the end value to that member's kind when it is made, and from then on each
 * `Update` eases between the two and calls the member's setter.
 */
#include "tween/tween_info.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/audio.h"
#include "toolkit/widget.h"

namespace tween {
namespace {

/// In the order of `Value`.
constexpr std::string_view kTypeNames[] = {"Single",  "Double", "Int32",     "Vector2",
                                           "Vector3", "Color",  "Quaternion"};

/// A part that is not to change stays exact, whatever the easing.
float EasePart(Easing easing, float start, float end, float v) {
  return start == end ? end : easing(start, end, v);
}

template <class Number>
  requires std::is_arithmetic_v<Number>
Number Ease(Easing easing, Number start, Number end, float v) {
  // The blend runs in float, and the cast cuts towards zero: an int member eased to 2.9 is given
  // 2.
  return static_cast<Number>(easing(static_cast<float>(start), static_cast<float>(end), v));
}

// `value` comes in as the start and goes out as the result. Each part is read before it is
// overwritten, so no second vector is needed.
template <int kLength>
auto Ease(Easing easing, glm::vec<kLength, float> value, glm::vec<kLength, float> end, float v) {
  for (int i = 0; i < kLength; ++i) value[i] = EasePart(easing, value[i], end[i], v);
  return value;
}

engine::Color Ease(Easing easing, engine::Color value, engine::Color end, float v) {
  using engine::Color;
  for (const auto part : {&Color::r, &Color::g, &Color::b, &Color::a}) {
    value.*part = EasePart(easing, value.*part, end.*part, v);
  }
  return value;
}

// The result points into `members`, so it must be copied before that vector goes, as
// `TweenInfoCommon` does. Of two equal names, the first wins.
const Member& Find(const std::vector<Member>& members, std::string_view name) {
  const auto found = std::ranges::find(members, name, &Member::name);
  if (found == members.end()) {
    throw std::invalid_argument(fmt::format("MyTween Error: {} not found", name));
  }
  return *found;
}

/// `end` as a value of the kind of `start`; only numbers convert.
Value Convert(const Value& start, const Value& end) {
  const auto convert = [&]<class To, class From>(const To&, const From& value) -> Value {
    if constexpr (std::is_same_v<To, From>) {
      return value;
    } else if constexpr (std::is_arithmetic_v<To> && std::is_arithmetic_v<From>) {
      // Whole-number members take the nearest value instead of a cut one: an end of 2.7 becomes 3.
      return static_cast<To>(std::is_integral_v<To> ? std::nearbyint(value) : value);
    } else {
      throw std::invalid_argument(fmt::format("MyTween Error: start={} not same type end={}",
                                              kTypeNames[start.index()], kTypeNames[end.index()]));
    }
  };
  return std::visit(convert, start, end);
}

}  // namespace

std::vector<Member> TweenMembers(engine::AudioSource& source) {
  // The volume is read once, here, and serves as the start of the tween. The setter holds a
  // reference, so it must not run after the source is gone.
  return {{"volume", source.Volume(),
           [&source](const Value& value) { source.SetVolume(std::get<float>(value)); }}};
}

engine::Vec3 TweenInfoV3::GetValue(float v) const { return Ease(easing, sv3, ev3, v); }

// `start` reads through `widget`, which works because `widget` is declared first in the class and
// so is initialised first.
TweenInfoAlpha::TweenInfoAlpha(engine::Node& owner, float end, Easing easing)
    : widget(owner.Get<toolkit::Widget>()), start(widget->color.a), end(end), easing(easing) {}

void TweenInfoAlpha::Update(float v) {
  if (widget) widget->color.a = easing(start, end, v);
}

// Converting `end` here makes it hold the same alternative as `member.current`. `GetParam` relies
// on that for `std::get<T>(end)`, and a mismatch shows up when the tween is made, not while it
// runs.
TweenInfoCommon::TweenInfoCommon(engine::Object& owner, const std::vector<Member>& members,
                                 std::string_view paramName, const Value& end, Easing easing)
    : owner(owner),
      member(Find(members, paramName)),
      end(Convert(member.current, end)),
      easing(easing) {}

void TweenInfoCommon::Update(float v) {
  if (owner) member.set(GetParam(v));
}

Value TweenInfoCommon::GetParam(float v) const {
  return std::visit(
      [&]<class T>(const T& start) -> Value { return Ease(easing, start, std::get<T>(end), v); },
      member.current);
}

}  // namespace tween
