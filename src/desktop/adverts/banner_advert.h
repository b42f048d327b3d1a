#pragma once

#include <functional>

#include "desktop/adverts/tips.h"
#include "toolkit/widget.h"

namespace desktop {

/// A strip with one tip, in front of every scene. It is empty until its first load.
class BannerAdvert final : public engine::Component {
 public:
  static constexpr engine::Vec2 kSize{640, 100};

  /// `anchor` runs from (0, 0), the screen's bottom left corner, to (1, 1).
  static BannerAdvert& Create(engine::Node& parent, engine::Vec2 anchor);

  /// Takes the next tip. A failed load leaves the last one.
  void Load(std::function<void(bool loaded)> answer);
  void SetVisible(bool visible) { strip->SetActive(visible); }

  std::function<void()> onClick;

 private:
  void Show(const Tip& tip);
  void AddPlate();
  void Click();
  engine::Routine FadeIn(engine::Ref<toolkit::Panel> panel);

  engine::Ref<engine::Node> strip;
  engine::Ref<engine::Node> content;
};

}  // namespace desktop
