// The field's month stacks, its marking of matches, and the places where its cards rest.

#include <algorithm>

#include "table/field_card_viewer.h"

namespace table {
namespace {

using engine::Vec3;
using game::CardData;
using game::CardList;
using tween::MyTween;

/// The cards under a lead.
constexpr int kStackSize = 2;
constexpr float kResetTime = 0.4f, kResetStagger = 0.05f;

// Tucked cards carry another state, so this test keeps them out of matching and marking.
bool IsOnField(const CardData& card) { return card.cardState == CardData::CARD_STATE_FIELD; }

/// A stack hangs down from the lower row and rises from the others, away from the rows' seam.
bool StackRises(int slot) { return slot >= FieldCardViewer::kColumns; }

}  // namespace

// Walks a copy, because `RemoveFieldCard` erases from `fieldCards` on the way. A month is gathered
// when its first card comes up; its other two cards come up later in the copy, but by then only
// the lead still matches, one card instead of three, and they are skipped.
void FieldCardViewer::SetMonthSummaryCardData() {
  for (const auto& dealt : CardList(fieldCards)) {
    const CardList month = GetMatchingFieldCardList(*dealt);
    if (month.size() != 1 + kStackSize) continue;
    // The lowest `month_index` leads.
    const auto lead =
        std::ranges::min(month, {}, [](const auto& card) { return card->card().month_index(); });
    for (const auto& card : month) {
      if (card == lead) continue;
      RemoveFieldCard(*card);
      TuckUnder(*lead, *card);
    }
    ResetPosition(*lead);
  }
}

void FieldCardViewer::TuckUnder(const CardData& lead, CardData& card) {
  CardList& stack = dicMonthGroupCardData[lead.card().month()];
  stack.emplace_back(card);
  card.cardState = CardData::CARD_STATE_NONE;
  // The stack already counts the new card, so under a lead of depth 5 the first card gets 4 and
  // the second 3, each below the one before.
  card.SetDepth(game::DEPTH_GROUP_FIELD_GROUP + lead.fixDepth - static_cast<int>(stack.size()));
}

// A lead without a stack gets a shared empty list, so callers can loop over the result without a
// check and no entry is added to the map.
const CardList& FieldCardViewer::StackOf(const CardData& lead) const {
  static const CardList kNone;
  const auto found = dicMonthGroupCardData.find(lead.card().month());
  return found == dicMonthGroupCardData.end() ? kNone : found->second;
}

void FieldCardViewer::SetDarkWithStack(CardData& lead, bool dark) const {
  lead.SetDark(dark);
  for (const auto& card : StackOf(lead)) card->SetDark(dark);
}

int FieldCardViewer::SetMatchingFieldCard(const CardData& card) {
  int count = 0;
  for (const auto& fieldCard : fieldCards) {
    if (!IsOnField(*fieldCard)) continue;
    const bool matches = fieldCard->IsCardMonthMatching(card);
    count += matches;
    fieldCard->SetTouchable(matches);
    SetDarkWithStack(*fieldCard, !matches);
  }
  // Free slots take the card only when nothing matches; with even one match the player must
  // capture.
  for (const FieldEmptyData& slot : fieldEmptyDataList) {
    if (!slot.fieldCard) slot.fieldEmptyCard->SetTouchable(count == 0);
  }
  return count;
}

void FieldCardViewer::ClearMatchingFieldCard() {
  for (const auto& card : fieldCards) {
    if (!IsOnField(*card)) continue;
    card->SetTouchable(true);
    SetDarkWithStack(*card, false);
  }
}

// A card that lies on the field itself is in its own list, which is why a full stack shows up as
// three matches.
CardList FieldCardViewer::GetMatchingFieldCardList(const CardData& card) const {
  CardList matches;
  for (const auto& fieldCard : fieldCards) {
    if (IsOnField(*fieldCard) && fieldCard->IsCardMonthMatching(card)) matches.push_back(fieldCard);
  }
  return matches;
}

bool FieldCardViewer::IsMatchingFieldCard(const CardData& card) const {
  return !GetMatchingFieldCardList(card).empty();
}

// A card without a slot, such as a tucked one, is left where it is.
void FieldCardViewer::ResetPosition(CardData& card) {
  const int slot = SlotOf(card);
  if (slot < 0) return;
  ResetStack(slot, 0);
  QueueRest(*FieldCardNormal(card, true), slot);
}

void FieldCardViewer::ResetPosition() {
  int started = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    const auto& card = fieldEmptyDataList[slot].fieldCard;
    if (!card) continue;
    // Only filled slots count towards the stagger: with cards in slots 0 and 3 alone, the second
    // starts after 0.05 s, not 0.15 s.
    const float delay = started++ * kResetStagger;
    ResetStack(slot, StackRises(slot) ? delay : 0);
    QueueRest(MyTween::Add(card->GetNode(), kResetTime, delay), slot);
  }
}

void FieldCardViewer::ResetStack(int slot, float delay) const {
  const auto& [marker, lead] = fieldEmptyDataList[slot];
  const CardList& stack = StackOf(*lead);
  Vec3 place = marker->GetNode().position;
  // Starts above the marker by the height of the stack, so that its last card ends on the marker.
  // With two cards the lead rests at +12 and the cards at +6 and 0; in the lower row they lie at
  // 0, -6 and -12.
  if (StackRises(slot)) place -= MONTH_GROUP_OFFSET * static_cast<float>(stack.size());
  for (const auto& card : stack) {
    place += MONTH_GROUP_OFFSET;
    MyTween::Move(card->GetNode(), place, kResetTime, delay);
  }
}

void FieldCardViewer::QueueRest(MyTween& tween, int slot) const {
  const auto& [marker, card] = fieldEmptyDataList[slot];
  Vec3 place = marker->GetNode().position;
  // Must agree with the start in `ResetStack`, or the lead would not lie one offset above its
  // first card.
  if (StackRises(slot) && !StackOf(*card).empty()) place -= MONTH_GROUP_OFFSET * float{kStackSize};
  tween.Move(place).Scale(CardData::ScaleOf(CardData::SCALE_S)).Rotate(card->UprightAngle());
}

MyTween* FieldCardViewer::FieldCardNormal(CardData& cs, bool tweenFlg) {
  const auto lower = [&cs] { cs.SetDepthGroup(game::DEPTH_GROUP_FIELD); };
  if (!tweenFlg) {
    lower();
    return nullptr;
  }
  // The depth drops only when the tween ends, so the card stays above its neighbours on its way
  // back.
  MyTween* tween = cs.NormalScale(true);
  tween->OnFinish += lower;
  return tween;
}

MyTween* FieldCardViewer::FieldCardSelect(CardData& cs, bool tweenFlg) {
  // Raised at once, before any scaling, so the card is on top from the start of the drag.
  cs.SetDepthGroup(game::DEPTH_GROUP_CARD_SELECT);
  return tweenFlg ? cs.SelectScale(true) : nullptr;
}

void FieldCardViewer::ChangeHitEnableAll(bool state) {
  ChangeHitEnableField(state);
  ChangeHitEnableFieldEmpty(state);
}

void FieldCardViewer::ChangeHitEnableField(bool state) {
  for (const auto& card : fieldCards) card->SetTouchable(state);
}

void FieldCardViewer::ChangeHitEnableFieldEmpty(bool state) {
  for (const FieldEmptyData& slot : fieldEmptyDataList) slot.fieldEmptyCard->SetTouchable(state);
}

}  // namespace table
