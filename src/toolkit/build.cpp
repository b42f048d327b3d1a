/*
 * Adds sprites, labels and panels as new child nodes set up from the caller's options. Sprites and
 * labels share `AddWidget` for the settings they have in common and then apply their own.
 */
#include "toolkit/build.h"

namespace toolkit {
namespace {

template <class Kind, class Options>
Kind& AddWidget(engine::Node& parent, std::string_view name, const Options& options) {
  auto& widget = parent.AddChild(name, {options.at, 0}).template Add<Kind>();
  widget.SetSize(options.size.x, options.size.y);
  widget.depth = options.depth;
  widget.pivot = options.pivot;
  widget.color = options.color;
  return widget;
}

}  // namespace

Sprite& AddSprite(engine::Node& parent, std::string_view name, const SpriteOptions& options) {
  auto& sprite = AddWidget<Sprite>(parent, name, options);
  if (!options.atlas.empty()) sprite.SetAtlas(AtlasNamed(options.atlas));
  sprite.SetSpriteName(options.sprite);
  // A size of zero asks for the picture's own size, which is why atlas and sprite name are set
  // before this.
  if (options.size == Vec2{0}) sprite.MakePixelPerfect();
  const auto* entry = sprite.Atlas() ? sprite.Atlas()->Find(options.sprite) : nullptr;
  // A picture with a border in its atlas entry is drawn sliced, so that its edges keep their width
  // when stretched.
  if (entry && entry->border != std::array<int, 4>{}) sprite.type = Sprite::Type::Sliced;
  return sprite;
}

Label& AddLabel(engine::Node& parent, std::string_view name, const LabelOptions& options) {
  auto& label = AddWidget<Label>(parent, name, options);
  label.text = options.text;
  label.font = options.font;
  label.fontSize = options.fontSize;
  label.lineSpacing = options.lineSpacing;
  label.effect = options.effect;
  // Width and height together shrink the text to fit, while a width alone lets the height grow.
  // Without a width the label keeps its default.
  if (options.size.x > 0) {
    label.overflow = options.size.y > 0 ? Label::Overflow::Shrink : Label::Overflow::ResizeHeight;
  }
  return label;
}

Panel& AddPanel(engine::Node& parent, std::string_view name, int depth, Vec2 at, Vec2 clipSize) {
  auto& panel = parent.AddChild(name, {at, 0}).Add<Panel>(depth);
  // A clip size of zero leaves the panel unclipped.
  if (clipSize != Vec2{0}) panel.clip = Rect::Around(Vec2{0}, clipSize);
  return panel;
}

}  // namespace toolkit
