/*
 * Keeps one label for each yaku in step with a side's piles. Init makes the labels, and the later
 * methods find them by yaku type. Show replaces winningDataList, which MarkSpoilt and Announce
 * then read, so both speak of the piles last given to Show. What Announce has returned is
 * remembered in winningTypeValue until Reset clears it.
 */
#include "scenes/match/yaku_board.h"

#include <algorithm>

namespace scenes {
namespace {

using game::KkCard;
using table::WinningHandLabel;

/// By side and column.
constexpr engine::Vec3 WINNING_LABEL_BASE_POS[2][YakuBoard::Yaku::kLabelColumns] = {
    {{-256, -136, 0}, {-110, -136, 0}, {32, -136, 0}, {179, -136, 0}},
    {{250, 203, 0}, {105, 203, 0}, {-33, 203, 0}, {-184, 203, 0}},
};
constexpr float kLabelPitch = 25;

/// The kinds whose piles are counted, and the label that shows the count.
constexpr std::pair<KkCard::CardType, data::WinningHandType> kCountedKinds[] = {
    {KkCard::CARD_TYPE_TANE, data::TANE},
    {KkCard::CARD_TYPE_TAN, data::TAN},
    {KkCard::CARD_TYPE_KASU, data::KASU},
};

}  // namespace

void YakuBoard::Init(data::PlayerType side, engine::Node& labelPanel,
                     const engine::Template& labelPrefab) {
  playerType = side;
  engine::Node& group = labelPanel.AddChild(side == data::PLAYER_TYPE_SELF ? "Self" : "Enemy");
  for (const Yaku& yaku : Yaku::cache()) {
    engine::Node& node = group.Instantiate(yaku.winningName, labelPrefab);
    auto& label = *node.Get<WinningHandLabel>();
    label.Init(yaku);
    node.SetActive(false);
    dicWinningLabelList[yaku.winningType] = label;
  }
}

void YakuBoard::Reset() {
  winningDataList.clear();
  winningTypeValue.clear();
  for (const auto& [type, label] : dicWinningLabelList) {
    label->Init();
    label->GetNode().SetActive(false);
  }
}

void YakuBoard::Show(const game::Piles& piles, bool effectFlg) {
  winningDataList = Yaku::GetWinningHandDataList(piles, true);
  std::array<Column, Yaku::kLabelColumns> columns;
  const auto columnOf = [&columns](data::WinningHandType type) -> Column& {
    return columns[Yaku::GetLabelPosIndex(type)];
  };
  const auto isListed = [&](data::WinningHandType type) {
    // Columns hold bare label pointers for this call alone, so a label counts as listed once its
    // pointer is in its type's column.
    return std::ranges::count(columnOf(type), dicWinningLabelList[type].Get()) > 0;
  };
  const auto list = [&](data::WinningHandType type) -> WinningHandLabel& {
    return *columnOf(type).emplace_back(dicWinningLabelList[type].Get());
  };

  for (const Yaku& yaku : winningDataList) list(yaku.winningType).SetData(yaku, effectFlg);
  for (const auto& [kind, type] : kCountedKinds) {
    // A kind with cards but no yaku found still shows its pile's size, say 3. If the yaku was
    // listed above, its label is left alone and not placed twice.
    if (!piles[kind].empty() && !isListed(type)) list(type).SetDataValue(type, piles[kind].size());
  }
  for (const auto& [type, label] : dicWinningLabelList) label->GetNode().SetActive(isListed(type));
  for (int index = 0; index < Yaku::kLabelColumns; ++index) Place(columns[index], index);
}

// Both sides' columns read from the top, and grow away from the field.
void YakuBoard::Place(const Column& column, int index) const {
  engine::Vec3 place = WINNING_LABEL_BASE_POS[playerType][index];
  // Raises the enemy's first label so that the last one rests on the base height. Three labels in
  // a column stand at 253, 228 and 203, while the player's own stand at -136, -161 and -186.
  if (playerType == data::PLAYER_TYPE_ENEMY) place.y += (std::ssize(column) - 1) * kLabelPitch;
  for (WinningHandLabel* label : column) {
    label->GetNode().position = place;
    place.y -= kLabelPitch;
  }
}

void YakuBoard::MarkSpoilt(const game::Piles& otherPiles) {
  for (const Yaku& yaku : winningDataList) {
    if (yaku.reachFlg && Yaku::CheckHasWinningNeedCards(yaku.winningType, otherPiles)) {
      dicWinningLabelList[yaku.winningType]->SetNgView();
    }
  }
}

YakuBoard::Yaku::List YakuBoard::Announce() {
  Yaku::List fresh;
  for (const Yaku& yaku : winningDataList) {
    if (yaku.reachFlg) continue;
    int& announced = winningTypeValue[yaku.winningType];
    // A count of 0 means not announced yet. With winningBaseCardNum above 0, a yaku announced at 5
    // cards is returned again at 6; with it at 0, more cards do not bring it back.
    if (announced == 0 || (yaku.winningBaseCardNum > 0 && announced < yaku.CardCount())) {
      announced = yaku.CardCount();
      fresh.push_back(yaku);
    }
  }
  return fresh;
}

}  // namespace scenes
