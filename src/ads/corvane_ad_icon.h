#pragma once

#include <optional>
#include <string>

#include "toolkit/sprite.h"

namespace ads {

/// One entry of the bar of the maker's other apps. A touch leaves the game for that app, or for its
/// page in the store.
class CorvaneAdIcon final : public engine::Component {
 public:
  struct IconParam {
    static constexpr int kIcon = 1, kBanner = 2;

    int iconType = 0;
    /// The app's id in the store.
    std::string storeUrl;
    std::string appId;
    /// Its sprite in the bar's pack.
    std::string imgName;
    bool viewFlg = false;
    /// Higher first. A banner with a negative one shows only when nothing else is left.
    int priority = 0;
  };

  static constexpr engine::Vec3 ICON_SIZE{72, 72, 1}, BUNNER_SIZE{540, 64, 1};

  CorvaneAdIcon();
  static CorvaneAdIcon& CreateObject(engine::Node& parent, IconParam param);

  void SetParam(IconParam param) { iconParam = std::move(param); }
  void SetImage(const engine::AtlasPtr& atlas);
  bool CheckInstalled() const;

 private:
  void WhenCreated() override { iconSp = GetNode().Get<toolkit::Sprite>(); }
  void OnButtonEventClick();
  engine::Routine LaunchApp();
  engine::Routine LaunchStore();

  engine::Ref<toolkit::Sprite> iconSp;
  std::optional<IconParam> iconParam;
};

}  // namespace ads
