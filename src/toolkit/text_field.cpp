/*
 * Gives one field at a time the keyboard and edits its text event by event. The focused field sits
 * in a slot that all fields share, and every change of text or focus ends in `Show`, which
 * refreshes label and caret.
 */
#include "toolkit/text_field.h"

#include "base/text.h"
#include "engine/machine.h"
#include "engine/scenes.h"
#include "engine/screen.h"

namespace toolkit {
namespace {

// The caret shows for frames 0 to 31 after an edit, hides for 32 to 63, and so on.
constexpr int kBlinkSteps = 32;
constexpr float kPlaceholderAlpha = 0.62f;

}  // namespace

TextField* TextField::Focused() { return engine::InstanceSlot<TextField>().Get(); }

void TextField::SetValue(std::string text) {
  value = std::move(text);
  Show();
}

void TextField::Focus() {
  if (Focused() == this) return;
  // Must come before the slot changes hands: `Blur` does nothing for a field that is no longer in
  // it, and the old caret would stay.
  if (TextField* other = Focused()) other->Submit();
  engine::InstanceSlot<TextField>() = this;
  if (!caret) caret = label->GetNode().AddChild("Caret").Add<Label>();
  caret->text = "|";
  caret->fontSize = label->fontSize;
  caret->color = label->color.WithAlpha(1);
  caret->depth = label->depth;
  const Rect box = label->GetNode().ToWorld().Bounds(label->Box());
  const Vec2 corner = engine::Screen::Current().ToPixel({box.min.x, box.max.y});
  engine::Provided<engine::Host>().StartTextInput(corner.x, corner.y);
  Show();
}

void TextField::Type(const engine::InputEvent& event) {
  using Kind = engine::InputEvent::Kind;
  // The key only puts the keyboard away; it must not also leave the screen.
  if (event.kind == Kind::Back) engine::Input::Current().ConsumeBack();
  if (event.kind == Kind::Enter || event.kind == Kind::Back) return Submit();
  // Edits whole code points, so that Backspace cannot cut a UTF-8 sequence in half.
  std::u32string characters = base::DecodeUtf8(value);
  if (event.kind == Kind::Backspace && !characters.empty()) characters.pop_back();
  if (event.kind == Kind::Text) {
    for (const char32_t c : base::DecodeUtf8(event.text)) {
      // With a limit of 5 and 4 characters present, the text "abc" adds only its "a".
      const bool room = characterLimit == 0 || std::ssize(characters) < characterLimit;
      if (room && c >= U' ' && c != 0x7F) characters += c;
    }
  }
  composition = event.kind == Kind::Composition ? event.text : "";
  SetValue(base::EncodeUtf8(characters));
}

// Blurs first, so the handler may focus another field. It runs from a copy and may thus replace
// `onSubmit`.
void TextField::Submit() {
  Blur();
  if (const auto handler = onSubmit) handler();
}

void TextField::Blur() {
  if (Focused() != this) return;
  engine::InstanceSlot<TextField>() = nullptr;
  engine::Provided<engine::Host>().StopTextInput();
  composition.clear();
  Show();
}

void TextField::EachStep() {
  if (Focused() == this)
    caret->SetEnabled((engine::FrameCount() - lastEdit) / kBlinkSteps % 2 == 0);
}

void TextField::Show() {
  const bool focused = Focused() == this;
  const bool hint = !focused && value.empty();
  label->text = hint ? placeholder : value + composition;
  label->color.a = hint ? kPlaceholderAlpha : 1;
  lastEdit = engine::FrameCount();
  if (!caret) return;
  caret->SetEnabled(focused);
  // Measured after the label has its new text. For a text 80 wide, the end lies at x = 80 with a
  // left pivot and at 40 with a centred one.
  const Vec2 end = label->TextSize() * (Vec2{1, 0.5f} - PivotOffset(label->pivot));
  caret->GetNode().position = {end.x + 3, end.y, 0};
}

}  // namespace toolkit
