/*
 * Lays out the frame shared by the list scenes and handles their locking, help dialog and back
 * key. AddListScene builds the parts and fills the controller's references, which must be set
 * before the controller locks anything, shows a dialog or arranges rows. Rows are then put under
 * the grid and stacked by ArrangeRows. Opening a dialog locks the controls behind it, and closing
 * it unlocks them.
 */
#include "scenes/options/list_scene.h"

#include "app/back_key.h"
#include "data/constants.h"
#include "engine/screen.h"
#include "toolkit/scroll_view.h"
#include "ui/scroll_list.h"

namespace scenes {
namespace {

using engine::Node;
using engine::Vec2;

constexpr Vec2 kRowSize{596, 88};
// Rows 88 high at this pitch leave 4 between their plates.
constexpr float kRowPitch = 92;
// From the nearest edge of the safe band, which is lower on a squat screen.
constexpr float kHeadingFromTop = 148, kListFromTop = 200;
constexpr float kExitsFromFoot = 58, kListFromFoot = 117;
constexpr float kListPadding = 8;
constexpr float kScrollBarX = 309;
constexpr int kListPanel = 1, kFrontPanel = 2;

// As wide as the screen's root, and bounded by the anchors in height. With anchors at 568 and -568
// the window runs from y -451 to 368, so it is 819 high and centred at -41.5.
engine::Rect ListWindow() {
  const float halfWidth = engine::Screen::Current().rootWidth / 2.f;
  return {{-halfWidth, ui::UIMyAnchor::GetBottomAnchorY() + kListFromFoot},
          {halfWidth, ui::UIMyAnchor::GetTopAnchorY() - kListFromTop}};
}

/// The heading and a rule above the list, and a bar below it.
void AddSurround(Node& main, Node& front, std::string_view headingSprite) {
  const engine::Rect window = ListWindow();
  const Vec2 headingAt{0, ui::UIMyAnchor::GetTopAnchorY() - kHeadingFromTop};
  Node& plaque =
      toolkit::AddSprite(main, "Plaque", {.atlas = "UI", .sprite = "plaque", .at = headingAt})
          .GetNode();
  toolkit::AddSprite(plaque, "Heading", {.atlas = "Common", .sprite = headingSprite, .depth = 1});
  toolkit::AddSprite(front, "Rule",
                     {.atlas = "UI", .sprite = "rule", .at = {0, window.max.y}, .size = {760, 4}});
  toolkit::Sprite& foot = toolkit::AddSprite(
      main, "Foot", {.atlas = "Common", .sprite = "settei_bar", .pivot = toolkit::Pivot::Bottom});
  // The pivot is at the bottom, so this sets the bar's lower edge on the anchor.
  foot.GetNode().position.y = ui::UIMyAnchor::GetBottomAnchorY();
  foot.width = static_cast<int>(window.Size().x);
}

toolkit::Grid& AddList(Node& parent, toolkit::ScrollBar& bar) {
  Node& window =
      toolkit::AddPanel(parent, "List", kListPanel, ListWindow().Centre(), ListWindow().Size())
          .GetNode();
  auto& view = window.Add<toolkit::ScrollView>();
  view.momentumAmount = data::KkConstants::SCROLL_MOMENTUM_AMOUNT;
  view.verticalScrollBar = bar;
  auto& grid = window.AddChild("Grid").Add<toolkit::Grid>();
  grid.cellHeight = kRowPitch;
  return grid;
}

}  // namespace

// These names tie the messages to their handlers. The back button and the dialog's default OK
// message use the same strings, so a name changed on one side alone would leave a press
// unanswered.
ListSceneController::ListSceneController() {
  Receive("OnBackButton", &ListSceneController::OnBackButton);
  Receive("OnBackKey", &ListSceneController::OnBackKey);
  Receive("OnHelpDialogOkButton", &ListSceneController::OnHelpDialogOkButton);
}

void ListSceneController::SetLocked(bool locked) {
  ChangeGridButtonColiderAll(!locked);
  SetCollidersEnabled(*scrollbar, !locked);
  buttonBack->Get<toolkit::ImageButton>()->SetClickable(!locked);
}

void ListSceneController::SetCollidersEnabled(const Node& tree, bool enabled) {
  for (auto* collider : tree.GetInChildren<engine::Collider>(true)) collider->SetEnabled(enabled);
}

void ListSceneController::ShowHelp(std::string title, std::string body) {
  // Goes through the virtual SetLocked, so a scene that overrides it can lock more than the rows,
  // scroll bar and back button. ShowNotice uses LockRowsAndBack, which by default calls the base
  // version and passes such an override by.
  SetLocked(true);
  helpDialog->Show(std::move(title), std::move(body));
}

void ListSceneController::ShowNotice(std::string title, std::string body) {
  LockRowsAndBack();
  helpDialog->Show(std::move(title), std::move(body));
}

void ListSceneController::OnHelpDialogOkButton() {
  SetLocked(false);
  helpDialog->Hide();
}

void ListSceneController::OnBackKey() {
  // With the dialog open, a press of the key closes it and goes no further, so one press cannot
  // also leave the scene.
  if (helpDialog->GetNode().IsActive()) return OnHelpDialogOkButton();
  PressBackButton();
}

void ListSceneController::PressBackButton() {
  // The key obeys the button's own collider, so it does nothing while the button cannot be
  // touched.
  if (buttonBack->Get<engine::Collider>()->IsLive()) OnBackButton(buttonBack.Get());
}

void ListSceneController::ArrangeRows() {
  // The rows must be stacked before the view is reset, or it would scroll by their old places. The
  // view is found among the grid's parents, where AddList put it.
  grid->Reposition();
  grid->GetNode().GetInParents<toolkit::ScrollView>()->ResetPosition();
}

float ExitButtonY() { return ui::UIMyAnchor::GetBottomAnchorY() + kExitsFromFoot; }

void AddListScene(Node& root, ListSceneController& controller, std::string_view headingSprite,
                  std::string_view helpOkMessage) {
  Node& target = controller.GetNode();
  target.Add<app::BackKey>();
  Node& main = ui::AddSceneFrame(root).main;
  Node& front = toolkit::AddPanel(main, "Front", kFrontPanel).GetNode();
  AddSurround(main, front, headingSprite);
  // The bar is made before the list because AddList hands it to the scroll view. It is 16 shorter
  // than the window, 8 at each end.
  toolkit::ScrollBar& bar = ui::AddScrollBar(front, {kScrollBarX, ListWindow().Centre().y},
                                             ListWindow().Size().y - 2 * kListPadding);
  controller.panel = main;
  controller.scrollbar = bar.GetNode();
  controller.grid = AddList(main, bar);
  controller.buttonBack = ui::AddButton(main, "Back",
                                        {.caption = "txt_modoru",
                                         .at = {0, ExitButtonY()},
                                         .message = "OnBackButton",
                                         .target = target,
                                         .sound = app::SoundManager::CANCEL})
                              .GetNode();
  controller.helpDialog = AddOptionHelpDialog(root, target, helpOkMessage);
}

void AddRowPlate(Node& row) {
  toolkit::AddSprite(row, "Plate", {.atlas = "Common", .sprite = "settei_p", .size = kRowSize});
  // Unseen, and as high as the row with its margins: the list measures its ends by its widgets.
  auto& extent = row.Add<toolkit::Sprite>();
  // 88 + 2 * 8 makes 104, which is 12 more than the pitch, so these widgets overlap from row to
  // row. The collider is therefore cut to 92, and the touch areas of neighbouring rows meet
  // without overlapping.
  extent.SetSize(kRowSize.x, kRowSize.y + 2 * kListPadding);
  extent.FitCollider().size.y = kRowPitch;
  row.Add<toolkit::DragScroll>();
}

Node& AddRowHelpButton(Node& row) {
  Node& button = ui::AddButton(row, "Help",
                               {.look = ui::kHelpButton,
                                .at = {kRowHelpX, 0},
                                .depth = kRowDepth,
                                .message = "OnHelpButtonMessage",
                                .target = row,
                                .sound = app::SoundManager::DECODE})
                     .GetNode();
  // The button has its own touch area over the plate, so it needs its own DragScroll for a drag
  // that begins on it to move the list.
  button.Add<toolkit::DragScroll>();
  return button;
}

}  // namespace scenes
