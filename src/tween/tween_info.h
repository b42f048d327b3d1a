#pragma once

#include "engine/node.h"
#include "tween/easing.h"
#include "tween/member.h"

namespace toolkit {
class Widget;
}

/// The kinds of tween that a `MyTween` queues. Each reads its start value when it is made.
namespace tween {

class TweenInfo {
 public:
  virtual ~TweenInfo() = default;
  /// Writes the value for progress `v` to the target.
  virtual void Update(float v) = 0;
};

class TweenInfoV3 : public TweenInfo {
 public:
  TweenInfoV3(engine::Node& owner, engine::Vec3 start, engine::Vec3 end, Easing easing)
      : ownerT(owner), sv3(start), ev3(end), easing(easing) {}

 protected:
  engine::Vec3 GetValue(float v) const;

  engine::Ref<engine::Node> ownerT;

 private:
  engine::Vec3 sv3, ev3;
  Easing easing;
};

class TweenInfoMove final : public TweenInfoV3 {
 public:
  using TweenInfoV3::TweenInfoV3;
  void Update(float v) override { ownerT->position = GetValue(v); }
};

/// Nodes turn about z alone.
class TweenInfoRotate final : public TweenInfoV3 {
 public:
  using TweenInfoV3::TweenInfoV3;
  void Update(float v) override { ownerT->SetAngle(GetValue(v).z); }
};

class TweenInfoScale final : public TweenInfoV3 {
 public:
  using TweenInfoV3::TweenInfoV3;
  void Update(float v) override { ownerT->scale = GetValue(v); }
};

class TweenInfoAlpha final : public TweenInfo {
 public:
  /// Throws when the node has no widget.
  TweenInfoAlpha(engine::Node& owner, float end, Easing easing);
  void Update(float v) override;

 private:
  engine::Ref<toolkit::Widget> widget;
  float start, end;
  Easing easing;
};

class TweenInfoCommon final : public TweenInfo {
 public:
  /// Throws `std::invalid_argument` for an unknown name, or an end that the member cannot take.
  TweenInfoCommon(engine::Object& owner, const std::vector<Member>& members,
                  std::string_view paramName, const Value& end, Easing easing);
  void Update(float v) override;

 private:
  Value GetParam(float v) const;

  engine::Ref<engine::Object> owner;
  Member member;
  Value end;
  Easing easing;
};

}  // namespace tween
