/*
 * Builds the dialog's nodes and fills in the references that GameDialog works with. The plate and
 * the two labels are made once for both questions, while AddQuestion gives each question a group
 * with its own rule and pair of buttons. The dialog and both groups start inactive, and
 * GameDialog's SetShown later switches on the dialog with one group.
 */
#include "table/game_dialog.h"
#include "ui/theme.h"

namespace table {
namespace {

using engine::Node;
using toolkit::AddSprite;

/// The plate stands a little above the dialog's node, which leaves room over the question.
constexpr engine::Vec2 kPlateCentre{0, 28};
constexpr float kButtonX = 126;

// The node's name, the caption's sprite and the message that the button sends to the receiver.
struct Answer {
  const char *name, *caption, *message;
};

// The refusing answer is on the left with the cancel sound, the accepting one on the right with
// the main look. The heights are parameters because the two plates differ in height.
Node& AddQuestion(Node& dialog, std::string_view name, float ruleY, float buttonY, const Answer& no,
                  const Answer& yes, Node& receiver) {
  Node& group = dialog.AddChild(name, engine::Vec3{0}, false);
  AddSprite(group, "Rule",
            {.atlas = "UI", .sprite = "rule_crest", .at = {0, ruleY}, .depth = ui::kTextDepth});
  ui::AddButton(group, no.name,
                {.caption = no.caption,
                 .at = {-kButtonX, buttonY},
                 .message = no.message,
                 .target = receiver,
                 .sound = app::SoundManager::CANCEL});
  ui::AddButton(group, yes.name,
                {.look = ui::kMainButton,
                 .caption = yes.caption,
                 .at = {kButtonX, buttonY},
                 .message = yes.message,
                 .target = receiver,
                 .sound = app::SoundManager::DECODE});
  return group;
}

void AddKoikoiQuestion(GameDialog& dialog, Node& receiver) {
  Node& group = AddQuestion(dialog.GetNode(), "Koikoi", 86, -102,
                            {"ButtonNoneKoikoi", "txt_agari", "OnButtonNoneKoikoi"},
                            {"ButtonKoikoi", "txt_koikoi", "OnButtonKoikoi"}, receiver);
  dialog.koikoi = group;
  AddSprite(group, "RankCaption",
            {.atlas = "Table", .sprite = "txt_rank", .at = {-48, 34}, .depth = ui::kTextDepth});
  // The sprite given here is a placeholder: SetActiveDialogSelectKoikoi sets the one for the
  // current points before it shows the group.
  dialog.rankValueSp = AddSprite(group, "Rank",
                                 {.atlas = "UI",
                                  .sprite = "rank_d",
                                  .at = {38, 34},
                                  .size = {80, 80},
                                  .depth = ui::kTextDepth});
  dialog.nextrankLabel = ui::AddBody(
      group, "NextRank", {.at = {0, -14}, .pivot = toolkit::Pivot::Top, .color = ui::kFadedPaper});
}

void AddPauseQuestion(GameDialog& dialog, Node& receiver) {
  dialog.pause = AddQuestion(dialog.GetNode(), "Pause", 76, -60,
                             {"ButtonPauseCancel", "txt_iie", "OnButtonPauseCancel"},
                             {"ButtonPauseOk", "txt_hai", "OnButtonPauseOk"}, receiver);
  ui::AddBody(*dialog.pause, "Note", {.text = "対戦の続きは保存されます", .at = {0, 28}});
}

}  // namespace

GameDialog& AddGameDialog(Node& parent, Node& receiver) {
  Node& node = parent.AddChild("GameDialog", GameDialog::INIT_POS, false);
  // The collider and the plate share one centre, so touches fall where the plate is drawn. Ask
  // changes both sizes but not the centre: a height of 400 reaches from -172 to 228, and 320 from
  // -132 to 188.
  node.Add<engine::Collider>(GameDialog::BG_SCALE[0], kPlateCentre);
  auto& dialog = node.Add<GameDialog>();
  dialog.bg =
      AddSprite(node, "Bg",
                {.atlas = "UI", .sprite = "dialog", .at = kPlateCentre, .depth = ui::kPlateDepth});
  dialog.label = ui::AddHeading(node, "Label", {.fontSize = 36});
  dialog.subLabel = ui::AddBody(node, "SubLabel", {.fontSize = 26});
  AddKoikoiQuestion(dialog, receiver);
  AddPauseQuestion(dialog, receiver);
  return dialog;
}

}  // namespace table
