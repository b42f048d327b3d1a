#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/corvane_ad_icon.h"
#include "data/general_data.h"

namespace ads {

/// A bar for the maker's other apps: one banner or a row of icons, the next in turn each time that
/// a bar starts. Whoever places one supplies the entries and loads the pack; no scene does today.
class CorvaneAdController final : public engine::Component {
 public:
  using IconParam = CorvaneAdIcon::IconParam;

  static constexpr int ICON_VIEW_MAX = 5;
  static constexpr engine::Vec3 ICON_START_POS{-224, 30, -10}, BUNNER_POS{0, 30, -10};
  static constexpr float ICON_OFFSET_POS = 112;

  static void SetAdInfo(std::string name, int version,
                        std::optional<data::TimeLimitChecker> timeChecker);
  static void AddAdIconList(const IconParam& param);
  static void SortAdIconList();
  /// Leaves the fallback banners.
  static void ClearAdIconList();
  static bool isCanView();
  static engine::Routine LoadAssetBundle();

  void SetView(bool show, bool tweenFlg);

  bool dlEndFlg = false;
  bool viewFlg = false;
  std::vector<engine::Ref<CorvaneAdIcon>> adIconObjList;

 private:
  void WhenStarted() override;
  void AddNextPage();
  void AddIcon(const IconParam& param, engine::Vec3 at);
};

}  // namespace ads
