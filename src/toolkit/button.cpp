/*
 * Swaps a sprite's picture and shifts a node as presses come and go; the collider's enabled flag
 * alone tells whether an image button is clickable.
 */
#include "toolkit/button.h"

namespace toolkit {

bool ImageButton::IsClickable() const {
  const auto* collider = GetNode().Get<engine::Collider>();
  return collider && collider->IsEnabled();
}

void ImageButton::SetClickable(bool clickable) {
  if (auto* collider = GetNode().Get<engine::Collider>()) collider->SetEnabled(clickable);
  UpdateImage();
}

void ImageButton::UpdateImage() { Show(IsClickable() ? normalSprite : disabledSprite); }

void ImageButton::OnPress(bool pressed) { pressed ? Show(pressedSprite) : UpdateImage(); }

void ImageButton::Show(const std::string& spriteName) {
  Sprite* sprite = target ? target.Get() : GetNode().Get<Sprite>();
  const std::string& shown = spriteName.empty() ? normalSprite : spriteName;
  if (!sprite || shown.empty()) return;
  sprite->SetSpriteName(shown);
  if (pixelPerfect) sprite->MakePixelPerfect();
}

void PressOffset::OnPress(bool pressed) {
  Vec3& position = GetNode().position;
  // The exchange clears the record whatever the comparison yields, so one press is taken back at
  // most once, and only from the exact place it led to.
  if (std::exchange(shiftedTo, std::nullopt) == position) position -= offset;
  if (pressed) shiftedTo = position += offset;
}

}  // namespace toolkit
