#pragma once

#include "data/art.h"
#include "toolkit/label.h"
#include "toolkit/scroll_view.h"

namespace table {

/// A picture's commentary, which scrolls when it is long.
class CollectionDetialDialog final : public engine::Component {
 public:
  static constexpr engine::Vec3 PANEL_POS{0, 0, -10};
  /// The window on the text: 600 x 300 around (0, -300).
  static constexpr engine::Rect DETAIL_INIT_CLIP_CENTER{{-300, -450}, {300, -150}};

  void SetData(const data::ArtData& artData) { SetData(artData.detail); }
  void SetData(std::string text);
  void ResetPosition() { detailDragPanel->ResetPosition(); }

  engine::Ref<toolkit::Label> detailLabel;
  /// The heading, and a line of credits under it. They keep the texts that the layout gives them.
  engine::Ref<toolkit::Label> taitleLabel, seriesLabel, createrLabel, yearLabel;
  engine::Ref<toolkit::ScrollView> detailDragPanel;
  engine::Ref<toolkit::ScrollBar> scrollBar;
};

/// Adds the dialog, hidden, with its middle at height `y`. It is 590 high, or 476 without a
/// heading, keeps touches from what lies behind, and takes the next two panel depths above its
/// parent's.
CollectionDetialDialog& AddCollectionDetialDialog(engine::Node& parent, float y,
                                                  engine::Node& receiver,
                                                  std::string_view backMessage,
                                                  std::string_view heading = "解説");

}  // namespace table
