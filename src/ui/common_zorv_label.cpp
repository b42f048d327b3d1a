#include "ui/common_zorv_label.h"

#include "base/text.h"
#include "tween/my_tween.h"

namespace ui {
namespace {

using engine::Color;
using engine::Vec3;
using toolkit::Label;

/// Mincho's thin strokes fade away below this size.
constexpr int kSmallestMincho = 27;

}  // namespace

const CommonZorvLabel::Params CommonZorvLabel::DEFAULT_PARAM = {
    {TEXT, ""},
    {POS, Vec3{0}},
    {PIVOT, toolkit::Pivot::Center},
    {DEPTH, 0},
    {SIZE, 32},
    {WIDTH, 200},
    {HEIGHT, 35},
    {COLOR, engine::kBlack},
    {EFFECT_STYLE, Label::Effect::Outline},
    {EFFECT_OUT_LINE_COLOR, engine::kBlack},
    {COLLIDER_AUTO_ADJUST, false},
};

CommonZorvLabel& CommonZorvLabel::CreateObject(engine::Node& parentObj, bool activeFlg) {
  engine::Node& node = parentObj.AddChild("CommonZorvLabel", {}, activeFlg);
  node.SetAngle(parentObj.Angle());
  auto& label = node.Add<CommonZorvLabel>();
  label.textLabel = node.AddChild("Label").Add<Label>();
  label.textLabel->overflow = Label::Overflow::Shrink;
  label.SetParam(DEFAULT_PARAM);
  return label;
}

void CommonZorvLabel::SetParam(ParamType type, const Value& val) {
  Label& label = *textLabel;
  switch (type) {
    case TEXT:
      label.text = std::get<std::string>(val);
      break;
    case POS:
      GetNode().position = std::get<Vec3>(val);
      break;
    case PIVOT:
      label.pivot = std::get<toolkit::Pivot>(val);
      label.GetNode().position = {};
      break;
    case DEPTH:
      label.depth = std::get<int>(val);
      break;
    case SIZE:
      label.fontSize = std::get<int>(val);
      label.font = label.fontSize < kSmallestMincho ? engine::Font::Gothic : engine::Font::Mincho;
      break;
    case WIDTH:
      label.SetSize(std::get<int>(val), label.height);
      break;
    case HEIGHT:
      label.SetSize(label.width, std::get<int>(val));
      break;
    case COLOR:
      label.color = std::get<Color>(val);
      break;
    case EFFECT_STYLE:
      label.effect = std::get<Label::Effect>(val);
      break;
    case EFFECT_OUT_LINE_COLOR:
      label.effectColor = std::get<Color>(val);
      break;
    case COLLIDER_AUTO_ADJUST:
      label.autoResizeCollider = std::get<bool>(val);
      break;
  }
}

void CommonZorvLabel::SetParam(const Params& params) {
  for (const auto& [type, val] : params) SetParam(type, val);
}

int CommonZorvLabel::SetDepth(int depth) {
  SetParam(DEPTH, depth);
  return depth + 1;
}

void CommonZorvLabel::Fade(float alpha, float duration) {
  if (GetNode().IsActive()) tween::MyTween::Add(textLabel->GetNode(), duration).Fade(alpha);
}

void CommonZorvLabel::SetAlpha(float alpha) {
  textLabel->color.a = alpha;
  tween::MyTween::ClearOn(textLabel->GetNode());
}

int CommonZorvLabel::GetStringWidth() const {
  return textLabel->fontSize * base::CountCharacters(textLabel->text);
}

}  // namespace ui
