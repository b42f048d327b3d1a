/*
 * Builds a framed dialog whose text scrolls inside a clipped window, and fills in that text.
 * AddCollectionDetialDialog links the label, the scroll view and the bar; SetData then changes the
 * label and decides whether it can be dragged. SetData leaves the scroll position alone, which is
 * the work of ResetPosition.
 */
#include "table/collection_detial_dialog.h"

#include "table/screen_parts.h"
#include "ui/scroll_list.h"
#include "ui/theme.h"

namespace table {
namespace {

using engine::Node;

constexpr engine::Rect kWindow = CollectionDetialDialog::DETAIL_INIT_CLIP_CENTER;
constexpr float kTextWidth = 520;

}  // namespace

void CollectionDetialDialog::SetData(std::string text) {
  detailLabel->text = std::move(text);
  // The text must be set first, since the box is measured from it. Below the window's 300 units
  // the collider is off, and with it the dragging; a text of exactly 300 can be dragged.
  detailLabel->FitCollider().SetEnabled(detailLabel->Box().Size().y >= kWindow.Size().y);
}

CollectionDetialDialog& AddCollectionDetialDialog(Node& parent, float y, Node& receiver,
                                                  std::string_view backMessage,
                                                  std::string_view heading) {
  const int depth = PanelDepthOf(parent) + 1;
  // The height of the window's centre in its own space, -300. Subtracting it below raises the body
  // node by 300, which brings the window to the middle of the frame's body.
  const float middle = kWindow.Centre().y;
  const ui::Dialog frame = ui::AddDialog(parent, "DetailDialog",
                                         {.heading = heading,
                                          .size = {616, heading.empty() ? 476 : 590},
                                          .panelDepth = depth,
                                          .dim = 0});
  frame.node.position.y = y;
  ui::AddButton(frame.node, "ButtonDetailBack",
                {.caption = "txt_modoru",
                 .at = frame.OnlyButton(),
                 .message = backMessage,
                 .target = receiver});

  // The text's window lies far below the origin of its own space.
  Node& body = frame.node.AddChild("Body", {0, frame.body.Centre().y - middle, 0});
  auto& dialog = frame.node.Add<CollectionDetialDialog>();
  dialog.taitleLabel = frame.heading;
  const auto addCredit = [&frame](std::string_view name, float x) -> toolkit::Label& {
    return ui::AddBody(frame.node, name, {.at = {x, frame.body.max.y}, .fontSize = 20});
  };
  dialog.seriesLabel = addCredit("Series", -kTextWidth / 3);
  dialog.createrLabel = addCredit("Creater", 0);
  dialog.yearLabel = addCredit("Year", kTextWidth / 3);
  // The bar hangs from the body, outside the window's node and its clip. At x = 278 it lies to the
  // right of the text, which ends at 260.
  dialog.scrollBar = ui::AddScrollBar(body, {278, middle}, kWindow.Size().y);
  Node& window = body.AddChild("DragPanel", CollectionDetialDialog::PANEL_POS);
  window.Add<toolkit::Panel>(depth + 1).clip = kWindow;
  dialog.detailDragPanel = window.Add<toolkit::ScrollView>();
  dialog.detailDragPanel->verticalScrollBar = dialog.scrollBar;
  dialog.detailLabel = ui::AddBody(window, "Detail",
                                   {.at = {-kTextWidth / 2, kWindow.max.y},
                                    .size = {kTextWidth, 0},
                                    .pivot = toolkit::Pivot::TopLeft,
                                    .fontSize = 30});
  dialog.detailLabel->lineSpacing = 1.55f;
  dialog.detailLabel->GetNode().Add<toolkit::DragScroll>();
  return dialog;
}

}  // namespace table
