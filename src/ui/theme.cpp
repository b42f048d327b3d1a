/*
 * Puts together the pieces a screen is laid out from: the scene frame, headings and body text,
 * dimmers, dialogs and buttons. A builder adds its nodes below the given parent and hands back
 * references, so the caller can go on adjusting what it got. The larger builders lean on the
 * smaller ones: a dialog is a panel holding a dimmer, a plate and perhaps a heading, and its
 * button places are worked out from the plate. A button carries a ButtonTrim, which watches the
 * button's lock and shades the caption to match.
 */
#include "ui/theme.h"

#include "data/utility.h"
#include "engine/screen.h"

namespace ui {
namespace {

using engine::Node;
using toolkit::Label;
using toolkit::Sprite;

constexpr float kSmallestTouch = 72;
constexpr float kDisabledShade = 0.55f;
constexpr int kCaptionSize = 30;
constexpr Vec2 kCaptionMargins{40, 24};

// A dialog's parts, measured from the nearest edge of its plate.
constexpr float kSideMargin = 36;
// y runs upwards from the centre. On the default plate, 340 high, the top edge is at 170, so the
// heading stands at 104, the rule at 60 and the top of the body at 42.
constexpr float kHeadingFromTop = 66, kRuleFromTop = 110, kBodyFromTop = 128;
constexpr float kButtonsFromFoot = 72, kBodyFromFoot = 124;
constexpr float kButtonPairOffset = 126;

Vec2 RootSize() {
  return {engine::Screen::Current().rootWidth, engine::Screen::Current().rootHeight};
}

/// What a house button adds to the toolkit's: a sound, and a caption that greys while it is locked.
class ButtonTrim final : public toolkit::TouchHandler {
 public:
  ButtonTrim(toolkit::ImageButton& button, toolkit::Widget* caption,
             app::SoundManager::SeType sound)
      : button(button), caption(caption), sound(sound) {}

  void AfterStep() override {
    // The two flags differ exactly while the caption already matches the button, locked and grey
    // or open and lit, so the colour is touched only when the lock changes.
    if (!caption || button->IsClickable() != greyed) return;
    greyed = !greyed;
    // Saved at the moment of locking, so a colour given to the caption while it was lit comes back
    // at the unlock.
    if (greyed) lit = caption->color;
    const float shade = greyed ? kDisabledShade : 1;
    // Alpha comes from the caption as it is now, so a fade that ran while the button was locked is
    // kept.
    caption->color = {lit.r * shade, lit.g * shade, lit.b * shade, caption->color.a};
  }

 private:
  // Greys a button that was locked while its layout was being built, without waiting for a first
  // step.
  void WhenStarted() override { AfterStep(); }
  void OnClick() override {
    if (sound != app::SoundManager::NONE) app::SoundManager::instance().PlaySE(sound);
  }

  engine::Ref<toolkit::ImageButton> button;
  engine::Ref<toolkit::Widget> caption;
  app::SoundManager::SeType sound;
  Color lit;
  bool greyed = false;
};

template <class Bar>
Bar& AddBar(Node& parent, int y) {
  Bar& bar = data::Utility::CreateObject<Bar>(parent);
  bar.GetNode().position.y = y;
  bar.Init();
  bar.SetDepth(kFrameBarDepth);
  return bar;
}

Label& AddText(Node& parent, std::string_view name, const TextOptions& options, engine::Font font,
               int fontSize, Color color) {
  return toolkit::AddLabel(parent, name,
                           {.text = options.text,
                            .at = options.at,
                            .size = options.size,
                            .depth = options.depth,
                            .pivot = options.pivot,
                            .font = font,
                            .fontSize = options.fontSize.value_or(fontSize),
                            .color = options.color.value_or(color)});
}

// Null when neither a sprite nor a text is given; ButtonTrim then leaves the shading out. A sprite
// wins over a text.
toolkit::Widget* AddCaption(const Sprite& face, const ButtonOptions& options) {
  const int depth = options.depth + 1;
  if (!options.caption.empty()) {
    return &toolkit::AddSprite(
        face.GetNode(), "Msg",
        {.atlas = options.captionAtlas, .sprite = options.caption, .depth = depth});
  }
  if (options.text.empty()) return nullptr;
  // Too low for a second line, the label shrinks a long caption instead of breaking it.
  Vec2 room = face.Box().Size() - kCaptionMargins;
  // On a face of 300 by 100, a text with a line break gets 260 by 76, one without gets 260 by 30.
  if (options.text.find('\n') == std::string_view::npos) room.y = kCaptionSize;
  Label& label = AddHeading(face.GetNode(), "Msg",
                            {.text = options.text,
                             .size = room,
                             .depth = depth,
                             .fontSize = kCaptionSize,
                             .color = kPaper});
  label.effect = Label::Effect::Shadow;
  label.effectColor = kLacquer.WithAlpha(0.6f);
  return &label;
}

}  // namespace

SceneFrame AddSceneFrame(Node& root, const FrameOptions& options) {
  Node& main = toolkit::AddPanel(root, "MainPanel", 0).GetNode();
  Sprite& background = toolkit::AddSprite(
      main, "Background",
      {.atlas = options.atlas, .sprite = options.background, .depth = kBackgroundDepth});
  // A squat screen is wider than the picture.
  background.GetNode().scale *= std::max(1.f, RootSize().x / background.Box().Size().x);
  return {main, background, AddBar<Header>(main, UIMyAnchor::GetTopAnchorY()),
          AddBar<Footer>(main, UIMyAnchor::GetBottomAnchorY())};
}

Label& AddHeading(Node& parent, std::string_view name, const TextOptions& options) {
  return AddText(parent, name, options, engine::Font::Mincho, 34, kPaleGold);
}

Label& AddBody(Node& parent, std::string_view name, const TextOptions& options) {
  return AddText(parent, name, options, engine::Font::Gothic, 24, kPaper);
}

Sprite& AddDimmer(Node& parent, std::string_view name, float alpha, int depth) {
  // Oversized, so that it still covers the screen in a dialog that stands off centre.
  Sprite& dimmer = toolkit::AddSprite(parent, name,
                                      {.atlas = "UI",
                                       .sprite = "fade",
                                       .size = RootSize() * 2.f,
                                       .depth = depth,
                                       .color = engine::kBlack.WithAlpha(alpha)});
  // The collider is what takes the touches, so they stop here whatever the alpha is.
  dimmer.FitCollider();
  return dimmer;
}

Vec2 Dialog::OnlyButton() const { return {0, plate.Box().min.y + kButtonsFromFoot}; }
Vec2 Dialog::LeftButton() const { return {-kButtonPairOffset, OnlyButton().y}; }
Vec2 Dialog::RightButton() const { return {kButtonPairOffset, OnlyButton().y}; }

Dialog AddDialog(Node& parent, std::string_view name, const DialogOptions& options) {
  Node& node = parent.AddChild(name, {}, false);
  node.Add<toolkit::Panel>(options.panelDepth);
  AddDimmer(node, "Dimmer", options.dim);
  Sprite& plate = toolkit::AddSprite(
      node, "Plate",
      {.atlas = "UI", .sprite = "dialog", .size = options.size, .depth = kPlateDepth});

  // The default 560 by 340 gives a body from (-244, -46) to (244, 134); without a heading it keeps
  // that top.
  const Vec2 half = options.size / 2.f;
  Dialog dialog{
      node, plate, nullptr, {{kSideMargin - half.x, kBodyFromFoot - half.y}, half - kSideMargin}};
  if (options.heading.empty()) return dialog;
  dialog.heading =
      &AddHeading(node, "Heading", {.text = options.heading, .at = {0, half.y - kHeadingFromTop}});
  toolkit::AddSprite(node, "Rule",
                     {.atlas = "UI",
                      .sprite = "rule_crest",
                      .at = {0, half.y - kRuleFromTop},
                      .depth = kTextDepth});
  // With a heading the top drops from 134 to 42 in the same example, below the rule at 60.
  dialog.body.max.y = half.y - kBodyFromTop;
  return dialog;
}

toolkit::ImageButton& AddButton(Node& parent, std::string_view name, const ButtonOptions& options) {
  Sprite& face = toolkit::AddSprite(parent, name,
                                    {.atlas = options.look.atlas,
                                     .sprite = options.look.normal,
                                     .at = options.at,
                                     .size = options.size,
                                     .depth = options.depth});
  // A reference into the collider, so the next line widens the touch area and leaves the picture
  // alone: 40 by 100 becomes 72 by 100, and larger sides stay.
  Vec2& touchSize = face.FitCollider().size;
  touchSize = {std::max(touchSize.x, kSmallestTouch), std::max(touchSize.y, kSmallestTouch)};

  Node& node = face.GetNode();
  auto& button = node.Add<toolkit::ImageButton>();
  button.normalSprite = options.look.normal;
  button.pressedSprite = options.look.pressed;
  button.disabledSprite = options.look.disabled;
  node.Add<toolkit::PressOffset>();
  node.Add<ButtonTrim>(button, AddCaption(face, options), options.sound);
  if (!options.message.empty()) {
    node.Add<toolkit::Button>(options.target, std::string(options.message));
  }
  return button;
}

// A null sender, or one without an image button, is ignored. The caption turns grey at
// ButtonTrim's next AfterStep.
void DisableButton(const Node* sender) {
  if (auto* button = sender ? sender->Get<toolkit::ImageButton>() : nullptr) {
    button->SetClickable(false);
  }
}

}  // namespace ui
