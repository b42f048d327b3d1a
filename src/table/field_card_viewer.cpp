/*
 * Manages the slots of the field, each a pair of an invisible marker card and the card that lies
 * there, if any. The `AddFieldCard` overloads end in the one that takes a marker, which picks a
 * slot, files the card in `fieldCards` and fills the slot; `RemoveFieldCard` undoes both entries.
 * `Init` has to run first, since it builds the slots. A card in the overflow row lowers the whole
 * field, and `ArrangePreparation` raises it again. Loading restores the slots before the stacks,
 * because each stack needs its lead on the field.
 */
#include "table/field_card_viewer.h"

#include <algorithm>

#include "game/snapshot_cards.h"

namespace table {
namespace {

using engine::Vec3;
using game::CardData;
using tween::MyTween;
using Slot = FieldCardViewer::FieldEmptyData;

constexpr float kPlaceTime = 0.5f;
constexpr float kLowerTime = 0.5f;

// Slot, marker state and marker touch change together here, so that a marker takes touches only
// while its slot is free.
void Fill(Slot& slot, CardData* card) {
  slot.fieldCard = card;
  slot.fieldEmptyCard->cardState =
      card ? CardData::CARD_STATE_FIELD_EMPTY_OFF : CardData::CARD_STATE_FIELD_EMPTY_ON;
  slot.fieldEmptyCard->SetTouchable(!card);
}

}  // namespace

void FieldCardViewer::Init(const engine::Template& cardPrefab) {
  fieldDepthCnt = 0;
  for (Slot& slot : fieldEmptyDataList) Fill(slot, nullptr);
  // The markers are built once and used again by later calls, which therefore ignore `cardPrefab`.
  if (fieldEmptyDataList.empty()) BuildSlots(cardPrefab);
  dicMonthGroupCardData.clear();
  SetLowered(false);
  fieldCards.clear();
  fieldGetCards.clear();
}

void FieldCardViewer::BuildSlots(const engine::Template& cardPrefab) {
  for (int index = 0; index < kSlots; ++index) {
    const bool main = index < kMainSlots;
    const int row = index / kColumns, column = index % kColumns;
    const int rowLength = main ? kColumns : kSlots - kMainSlots;
    // Centres each row on x = 0: the first of six columns lies 2.5 card widths to the left, the
    // first of five overflow columns 2. Rows 0, 1 and 2 lie at -0.5, 0.5 and 1.5 card heights, so
    // the overflow row is the top one.
    const Vec3 place{kCardWidth * (column - (rowLength - 1) / 2.f), kCardHeight * (row - 0.5f), 0};

    CardData& marker = CardData::Create(GetNode(), cardPrefab);
    marker.Init(std::nullopt, CardData::CARD_STATE_FIELD_EMPTY_ON, game::DEPTH_GROUP_FIELD_EMPTY,
                index % kMainSlots, false, place);
    marker.GetNode().name = "Slot" + std::to_string(index);
    marker.GetNode().scale = CardData::ScaleOf(CardData::SCALE_S);
    marker.sprite->SetEnabled(false);
    marker.SetTouchable(main);
    fieldEmptyDataList.push_back({.fieldEmptyCard = marker});
  }
}

bool FieldCardViewer::AddFieldCard(CardData& card, int targetIndex, bool moveTweenFlg) {
  // An index out of range, such as -1, asks for the first free slot.
  const bool exists = targetIndex >= 0 && targetIndex < kSlots;
  return AddFieldCard(card, exists ? &fieldEmptyDataList[targetIndex] : nullptr, moveTweenFlg);
}

bool FieldCardViewer::AddFieldCard(CardData& card, const FieldEmptyData* targetEmptyCard,
                                   bool moveTweenFlg) {
  const CardData* marker = targetEmptyCard ? targetEmptyCard->fieldEmptyCard.Get() : nullptr;
  return AddFieldCard(card, marker, moveTweenFlg);
}

bool FieldCardViewer::AddFieldCard(CardData& card, const CardData* targetEmptyCard,
                                   bool moveTweenFlg) {
  Slot* slot = GetFieldEmptyData(targetEmptyCard);
  // An unknown marker and a taken slot both fall back to the first free slot. On a full field the
  // method returns before it has touched the card.
  if (!slot || slot->fieldCard) slot = GetFieldEmptyData(nullptr);
  if (!slot) return false;

  card.GetNode().SetParentKeepingPose(GetNode());
  card.cardState = CardData::CARD_STATE_FIELD;
  card.SetReverse(false);
  // Without the tween the card keeps its position, and the caller has to place it, as
  // `SetFieldEmptySaveData` does.
  if (moveTweenFlg) {
    const engine::Node& marker = slot->fieldEmptyCard->GetNode();
    MyTween::Move(card.GetNode(), marker.position, kPlaceTime).Scale(marker.scale);
  }
  card.fixDepth = fieldDepthCnt++;
  card.SetDepthGroup(game::DEPTH_GROUP_FIELD);
  card.SetTouchable(true);
  fieldCards.emplace_back(card);
  Fill(*slot, &card);
  if (SlotOf(card) >= kMainSlots) SetLowered(true);
  return true;
}

bool FieldCardViewer::RemoveFieldCard(CardData& card) {
  // Runs even for a card without a slot, which then returns false and leaves the depth count
  // alone.
  std::erase(fieldCards, &card);
  const int slot = SlotOf(card);
  if (slot < 0) return false;
  Fill(fieldEmptyDataList[slot], nullptr);
  --fieldDepthCnt;
  return true;
}

// The search goes by index, so overflow slots are offered only when all main slots are taken.
Slot* FieldCardViewer::GetFieldEmptyData(const CardData* card) {
  const auto found = std::ranges::find_if(fieldEmptyDataList, [card](const Slot& slot) {
    return card ? slot.fieldEmptyCard == card : !slot.fieldCard;
  });
  return found == fieldEmptyDataList.end() ? nullptr : &*found;
}

int FieldCardViewer::SlotOf(const CardData& card) const {
  for (int index = 0; index < std::ssize(fieldEmptyDataList); ++index) {
    if (fieldEmptyDataList[index].fieldCard == &card) return index;
  }
  return -1;
}

void FieldCardViewer::ClearGetFieldCard() {
  for (const auto& card : fieldGetCards) RemoveFieldCard(*card);
  fieldGetCards.clear();
}

void FieldCardViewer::SetLowered(bool lowered) {
  // The move is relative to the present position, so a repeated call must do nothing or the field
  // would shift once more.
  if (std::exchange(fieldDownFlg, lowered) == lowered) return;
  MyTween::Move(GetNode(), GetNode().position + (lowered ? kLowering : -kLowering), kLowerTime);
}

void FieldCardViewer::ArrangePreparation() {
  bool wasUsed = false, staysUsed = false;
  for (int index = kMainSlots; index < kSlots; ++index) {
    CardData* card = fieldEmptyDataList[index].fieldCard.Get();
    if (!card) continue;
    wasUsed = true;
    const Slot* free = GetFieldEmptyData(nullptr);
    // The first free slot lies in the overflow row only when the main rows are full. With cards in
    // 12 and 13 and only slot 4 free, the first moves to 4; the second then finds 12 free, stays
    // in 13 and keeps the field lowered.
    if (free && free < &fieldEmptyDataList[kMainSlots]) {
      // Removal comes first, or the card would hold two slots.
      RemoveFieldCard(*card);
      AddFieldCard(*card, free, true);
    } else {
      staysUsed = true;
    }
  }
  // `RemoveFieldCard` has made the markers of the vacated overflow slots touchable; this turns
  // them off again.
  for (int index = kMainSlots; wasUsed && index < kSlots; ++index) {
    fieldEmptyDataList[index].fieldEmptyCard->SetTouchable(false);
  }
  if (!staysUsed) SetLowered(false);
}

base::OrderedMap<int, int> FieldCardViewer::GetFieldEmptySaveData() const {
  base::OrderedMap<int, int> saveData;
  for (int index = 0; index < kSlots; ++index) {
    if (const auto& card = fieldEmptyDataList[index].fieldCard) saveData[index] = card->cardIndex;
  }
  return saveData;
}

void FieldCardViewer::SetFieldEmptySaveData(const base::OrderedMap<int, int>& saveData) {
  // Remembered so that the jump below is made only when this call lowered the field; a field
  // already down would otherwise move twice.
  const bool wasLowered = fieldDownFlg;
  for (const auto& [slot, cardIndex] : saveData) {
    CardData* card = CardData::GetCardInstance(cardIndex);
    if (!card || !AddFieldCard(*card, slot, false)) continue;
    // Asks for the slot the card really got, which differs from the saved one when that was taken.
    card->GetNode().position = fieldEmptyDataList[SlotOf(*card)].fieldEmptyCard->GetNode().position;
  }
  if (fieldDownFlg && !wasLowered) {
    // A restored field is down from its first frame.
    MyTween::ClearOn(GetNode());
    GetNode().position += kLowering;
  }
}

void FieldCardViewer::LoadSaveData(const data::KkGameData& gameData) {
  SetFieldEmptySaveData(gameData.fieldEmptyDataList);
  // `TuckUnder` appends, so old stacks must be gone before the saved ones are loaded.
  dicMonthGroupCardData.clear();
  for (const auto& [month, stack] : game::GetDicMonthGroupCardData(gameData))
    LoadStack(month, stack);
  fieldGetCards = game::GetFieldGetCards(gameData);
}

void FieldCardViewer::LoadStack(game::KkCard::Month month, const CardList& stack) {
  // Searches from the back, so the card of the month that was placed last becomes the lead.
  // Without one the stack is skipped.
  const auto lead = std::find_if(fieldCards.rbegin(), fieldCards.rend(), [month](const auto& card) {
    return card->card().month() == month;
  });
  if (lead == fieldCards.rend()) return;
  Vec3 place = (*lead)->GetNode().position;
  for (const auto& card : stack) {
    card->GetNode().SetParentKeepingPose(GetNode());
    // The cards start in steps of 6 below the lead, and `ResetPosition` then glides lead and stack
    // to their resting places.
    card->GetNode().position = place += MONTH_GROUP_OFFSET;
    card->SetReverse(false);
    TuckUnder(**lead, *card);
  }
  ResetPosition(**lead);
}

}  // namespace table
