#pragma once

#include <string>
#include <variant>
#include <vector>

#include "toolkit/label.h"

namespace ui {

/// A label that is set up by parameters. Its text shrinks to fit its width and height.
class CommonZorvLabel final : public engine::Component {
 public:
  enum ParamType : int {
    TEXT,                   // std::string
    POS,                    // Vec3
    PIVOT,                  // Pivot
    DEPTH,                  // int
    SIZE,                   // int; also picks the house font for that size
    WIDTH,                  // int
    HEIGHT,                 // int
    COLOR,                  // Color
    EFFECT_STYLE,           // Label::Effect
    EFFECT_OUT_LINE_COLOR,  // Color
    COLLIDER_AUTO_ADJUST,   // bool
  };
  using Value = std::variant<std::string, engine::Vec3, toolkit::Pivot, int, engine::Color,
                             toolkit::Label::Effect, bool>;
  /// Applied in order.
  using Params = std::vector<std::pair<ParamType, Value>>;

  /// What every new label starts with.
  static const Params DEFAULT_PARAM;

  static CommonZorvLabel& CreateObject(engine::Node& parentObj, bool activeFlg = true);

  /// Throws when the value is not of the parameter's kind.
  void SetParam(ParamType type, const Value& val);
  void SetParam(const Params& params);
  int SetDepth(int depth);

  /// Does nothing while the label is inactive.
  void Fade(float alpha, float duration);
  /// Stops a running fade.
  void SetAlpha(float alpha);
  /// A rough estimate: one font size for each character.
  int GetStringWidth() const;

  engine::Ref<toolkit::Label> textLabel;
};

}  // namespace ui
