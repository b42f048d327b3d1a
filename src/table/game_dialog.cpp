/*
 * Shows one of two questions in a shared dialog and lets the player drag it aside. Opening a
 * question runs Ask, which resets the place and fills the shared labels and plate from the tables
 * by type, and then SetShown, which switches on the dialog and the question's own group. Closing
 * empties the shared labels again, so a question cannot be reopened by SetShown alone.
 */
#include "table/game_dialog.h"

#include <fmt/core.h>

#include "data/server_art_data.h"
#include "tween/my_tween.h"

namespace table {
namespace {

using data::ServerArtData;
using tween::MyTween;

constexpr float kRestAlpha = 0.9f;
constexpr float kHeldAlpha = 0.45f;
constexpr float kSettleTime = 0.3f;
constexpr engine::Rect kDropArea{{-320, -480}, {320, 340}};
constexpr int kLineGap = 10;

}  // namespace

void GameDialog::SetActiveDialogSelectKoikoi(bool active, int point) {
  if (active) {
    Ask(DIALOG_TYPE_KOIKOI, std::to_string(point));
    const auto rank = ServerArtData::GetArtRank(point);
    rankValueSp->SetSpriteName(ServerArtData::RANK_SP_NAME[rank]);
    // The highest rank has no next one, so the line is left empty for it.
    nextrankLabel->text =
        rank == ServerArtData::ArtGroupData::RANK_S
            ? ""
            : fmt::format("次のランク:あと{}文\n", ServerArtData::GetNextRankPoint(point));
  }
  SetShown(*koikoi, active);
}

void GameDialog::SetActiveDialogSelectPause(bool active) {
  if (active) Ask(DIALOG_TYPE_PAUSE, "");
  SetShown(*pause, active);
}

void GameDialog::Ask(DialogType question, const std::string& value) {
  type = question;
  // A slide cut short by the last answer would otherwise go on from where it was hidden.
  MyTween::ClearOn(GetNode());
  MyTween::ClearOn(bg->GetNode());
  GetNode().position = INIT_POS;
  bg->color.a = kRestAlpha;
  bg->SetSize(BG_SCALE[type].x, BG_SCALE[type].y);
  GetNode().Get<engine::Collider>()->size = BG_SCALE[type];

  label->GetNode().position = MAIN_LABEL_POS[type];
  label->text = DIALOG_MAIN_MESSAGE_LIST[type];
  const auto [before, after] = DIALOG_SUB_MESSAGE_LIST[type];
  subLabel->text = before + value + after;
  // Puts the second line just below the first: with a font size of 36 the koi-koi question gets
  // 165 - 36 - 10 = 119.
  subLabel->GetNode().position.y = MAIN_LABEL_POS[type].y - label->fontSize - kLineGap;
}

void GameDialog::SetShown(engine::Node& group, bool active) {
  if (!active) label->text = subLabel->text = "";
  GetNode().SetActive(active);
  group.SetActive(active);
}

// A press stops a running slide, so that it does not pull against the finger. On release the
// dialog slides back into the drop area: let go at (500, -600), it settles at (320, -480).
void GameDialog::OnPress(bool pressed) {
  engine::Node& node = GetNode();
  if (pressed) {
    MyTween::ClearOn(node);
  } else {
    const engine::Vec3 within{std::clamp(node.position.x, kDropArea.min.x, kDropArea.max.x),
                              std::clamp(node.position.y, kDropArea.min.y, kDropArea.max.y),
                              node.position.z};
    MyTween::Move(node, within, kSettleTime);
  }
  MyTween::Add(bg->GetNode(), kSettleTime).Fade(pressed ? kHeldAlpha : kRestAlpha);
}

}  // namespace table
