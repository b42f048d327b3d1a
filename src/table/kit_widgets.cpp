/*
 * Builds labels, buttons and dialog frames from small parameter sets, so that callers state only
 * what differs and the shared settings stay here.
 */
#include "table/kit_widgets.h"

#include "ui/theme.h"

namespace table {

using ui::CommonZorvLabel;

CommonZorvLabel& CreateLabel(engine::Node& parent, const LabelParam& param, std::string text) {
  auto& label = CommonZorvLabel::CreateObject(parent);
  label.SetParam({{CommonZorvLabel::PIVOT, param.pivot},
                  {CommonZorvLabel::POS, param.pos},
                  {CommonZorvLabel::COLOR, engine::kWhite},
                  {CommonZorvLabel::EFFECT_STYLE, toolkit::Label::Effect::None},
                  {CommonZorvLabel::SIZE, param.size},
                  {CommonZorvLabel::WIDTH, param.width},
                  {CommonZorvLabel::HEIGHT, param.height},
                  {CommonZorvLabel::TEXT, std::move(text)}});
  return label;
}

ui::CommonZorvButton& CreateButton(engine::Node& parent, const ButtonParam& param,
                                   std::function<void()> onClick) {
  auto& button = ui::CommonZorvButton::CreateObject(parent);
  button.Init();
  button.SetLabel(param.caption);
  button.SetSeType(param.sound);
  button.SetClickAction(std::move(onClick));
  engine::Node& node = button.GetNode();
  // The name goes to the background sprite's node, while position and scale go to the button's own
  // node.
  button.bgSp->GetNode().name = param.name;
  node.position = param.pos;
  node.scale = engine::Vec3{param.scale};
  return button;
}

// The dimmer is added before the frame and to the same parent; the caller gets only the frame
// back.
ui::CommonZorvDialog& CreateFrame(engine::Node& parent) {
  ui::AddDimmer(parent, "Dimmer");
  auto& frame = ui::CommonZorvDialog::CreateObject(parent);
  frame.Init(false, 1);
  return frame;
}

}  // namespace table
