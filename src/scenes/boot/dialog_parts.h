#pragma once

#include "toolkit/text_field.h"
#include "ui/theme.h"

/// What the layouts of the account, take-over and survey dialogs have in common.
namespace scenes {

inline constexpr float kFieldWidth = 440;
inline constexpr engine::Vec2 kWideButton{400, 84};

/// A caption over a paper field with the child "Label"; `y` is the field's.
toolkit::TextField& AddInput(engine::Node& parent, std::string_view name, std::string_view caption,
                             float y, int characterLimit);
/// A caption over a value that cannot be edited.
toolkit::Label& AddValue(engine::Node& parent, std::string_view name, std::string_view caption,
                         float y);

/// Adds buttons that sound when pressed and send their messages to one node.
struct ButtonAdder {
  engine::Node& operator()(std::string_view name, const ui::ButtonLook& look,
                           std::string_view caption, engine::Vec2 at, std::string_view message,
                           engine::Vec2 size = engine::Vec2{0}) const;

  engine::Node& parent;
  engine::Node& target;
};

}  // namespace scenes
