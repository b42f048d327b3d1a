#pragma once

#include "ui/common_zorv_dialog.h"

/// The code-built widgets in the form in which the menu and the yaku list use them.
namespace table {

/// A plain white label.
struct LabelParam {
  engine::Vec3 pos{0};
  int size, width, height;
  toolkit::Pivot pivot = toolkit::Pivot::Center;
};
ui::CommonZorvLabel& CreateLabel(engine::Node& parent, const LabelParam& param, std::string text);

struct ButtonParam {
  std::string name;
  ui::CommonZorvButton::ImageIndex caption;
  app::SoundManager::SeType sound;
  engine::Vec3 pos{0};
  float scale;
};
ui::CommonZorvButton& CreateButton(engine::Node& parent, const ButtonParam& param,
                                   std::function<void()> onClick);

/// An opaque plate without a default label, over a dimmed table.
ui::CommonZorvDialog& CreateFrame(engine::Node& parent);

}  // namespace table
