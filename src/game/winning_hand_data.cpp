/*
 * Finds the yaku in captured piles or a dealt hand and scores them. A table row per type supplies
 * name, points and label position; the finders compare the number of fitting cards with what a
 * yaku needs and append an entry that is complete or, with reachFlg set, one card short.
 * GetWinningHandDataList runs the finders and drops the short entries unless asked to keep them,
 * and TotalPoint skips them. CheckHasWinningNeedCards and IsCardWinning have conditions of their
 * own, so a change to a yaku has to be made there too.
 */
#include "game/winning_hand_data.h"

#include <algorithm>

#include "data/option_data.h"
#include "game/card_groups.h"

namespace game {
namespace {

using enum KkCard::CardType;
using enum data::WinningHandType;
using List = KkWinningHandData::List;

struct YakuRow {
  const char* WINNINGHAND_NAME;
  int WINNINGHAND_POINT;
  int WINNINGHAND_POINT_ADD_BASE_CARD_NUM;
  KkCard::CardType WINNING_LABEL_DRAW_POS_INDEX;
};

// Indexed by WinningHandType, so the rows must stay in the enum's order. The size comes from
// kTypeCount: a missing row would still compile, but leave a null name from which the constructor
// cannot build its std::string.
constexpr YakuRow kYakuRows[KkWinningHandData::kTypeCount] = {
    {"五光", 10, 0, CARD_TYPE_KOU},       {"四光", 8, 0, CARD_TYPE_KOU},
    {"雨四光", 7, 0, CARD_TYPE_KOU},      {"三光", 5, 0, CARD_TYPE_KOU},
    {"猪鹿蝶", 5, 0, CARD_TYPE_TANE},     {"赤短青短", 10, 6, CARD_TYPE_TAN},
    {"赤短", 5, 3, CARD_TYPE_TAN},        {"青短", 5, 3, CARD_TYPE_TAN},
    {"たね", 1, 5, CARD_TYPE_TANE},       {"たん", 1, 5, CARD_TYPE_TAN},
    {"かす", 1, 10, CARD_TYPE_KASU},      {"花見で一杯", 5, 0, CARD_TYPE_TANE},
    {"月見で一杯", 5, 0, CARD_TYPE_TANE}, {"月札", 4, 0, CARD_TYPE_KOU},
    {"くっつき", 6, 0, CARD_TYPE_KOU},    {"手四", 6, 0, CARD_TYPE_KOU},
};

Cards Filtered(Cards cards, CardTest test) {
  std::erase_if(cards, [test](KkCard card) { return !test(card); });
  return cards;
}

/// `first`, followed by the cards of `pile` that it lacks.
Cards Leading(Cards first, const Cards& pile) {
  for (KkCard card : pile) {
    if (!Holds(first, card)) first.push_back(card);
  }
  return first;
}

/// The sake cup counts as chaff too.
Cards ChaffOf(const Piles& piles) {
  Cards chaff = piles[CARD_TYPE_KASU];
  if (Holds(piles[CARD_TYPE_TANE], kSakeCup)) chaff.push_back(kSakeCup);
  return chaff;
}

/// Lists the yaku when `cards` are as many as it needs, or one fewer.
void AddByCount(List& list, data::WinningHandType type, const Cards& cards, size_t needed) {
  // With needed 5, five or more cards give a complete entry, four give one marked as short, and
  // three give nothing.
  if (cards.size() + 1 >= needed) list.emplace_back(type, cards, cards.size() < needed);
}

// Lists just the highest complete bright yaku. Four brights make SHI_KOU, or AME_SHI_KOU with the
// rain man, and also stand one short of GO_KOU; five make GO_KOU alone. Three without the rain man
// complete SAN_KOU and are one short of both four-card yaku.
void AddBrights(List& list, const Cards& brights) {
  const bool rain = Holds(brights, kRainMan);
  if (brights.size() >= 4) {
    if (brights.size() == 4) list.emplace_back(rain ? AME_SHI_KOU : SHI_KOU, brights);
    AddByCount(list, GO_KOU, brights, 5);
    return;
  }
  // The rain man counts towards neither of these, so up to three brights that include him can lead
  // to AME_SHI_KOU alone.
  if (!rain) {
    AddByCount(list, SAN_KOU, brights, 3);
    AddByCount(list, SHI_KOU, brights, 4);
  }
  AddByCount(list, AME_SHI_KOU, brights, 4);
}

void AddViewing(List& list, data::WinningHandType type, KkCard bright, const Piles& piles) {
  Cards cards;
  if (Holds(piles[CARD_TYPE_TANE], kSakeCup)) cards.push_back(kSakeCup);
  if (Holds(piles[CARD_TYPE_KOU], bright)) cards.push_back(bright);
  AddByCount(list, type, cards, 2);
}

/// Beside a complete red or blue set the other ribbons are its extra cards, never a yaku of theirs.
void AddRibbons(List& list, const Cards& ribbons) {
  const Cards red = Filtered(ribbons, IsRedRibbon), blue = Filtered(ribbons, IsBlueRibbon);
  if (red.size() == 3 && blue.size() == 3) {
    list.emplace_back(AKA_AO_TAN, Leading(Leading(red, blue), ribbons));
  } else if (red.size() == 3 || blue.size() == 3) {
    const bool isRed = red.size() == 3;
    // All the ribbons go into the entry, so three red and two others score 5 + (5 - 3) = 7.
    list.emplace_back(isRed ? AKA_TAN : AO_TAN, Leading(isRed ? red : blue, ribbons));
    // Five means three of one colour and two of the other, one card away from having both sets.
    if (red.size() + blue.size() == 5) list.emplace_back(AKA_AO_TAN, ribbons, true);
  } else {
    AddByCount(list, TAN, ribbons, 5);
    AddByCount(list, AKA_TAN, red, 3);
    AddByCount(list, AO_TAN, blue, 3);
  }
}

/// The months in the order of their first cards.
std::vector<Cards> GroupedByMonth(const Cards& hand) {
  std::vector<Cards> groups;
  for (KkCard card : hand) {
    // A group gets its first card as soon as it is made, so g[0] exists in every group searched.
    auto group = std::ranges::find(groups, card.month(), [](auto& g) { return g[0].month(); });
    (group != groups.end() ? *group : groups.emplace_back()).push_back(card);
  }
  return groups;
}

}  // namespace

// As a default argument this runs anew at each call, so a changed switch takes effect at the next
// query. The values must follow the field order of LocalRules.
LocalRules LocalRules::Current() {
  using Rule = data::KkRuleData;
  const Rule& rules = data::KkDataManager::instance().ruleData();
  return {rules.IsOn(Rule::HANAMI), rules.IsOn(Rule::TUKIMI), rules.IsOn(Rule::KUTTUKI),
          rules.IsOn(Rule::TESHI)};
}

KkWinningHandData::KkWinningHandData(WinningHandType winningType, Cards cards, bool reachFlg)
    : winningType(winningType),
      winningName(kYakuRows[winningType].WINNINGHAND_NAME),
      winningBaseCardNum(kYakuRows[winningType].WINNINGHAND_POINT_ADD_BASE_CARD_NUM),
      winningLabelPosIndex(GetLabelPosIndex(winningType)) {
  Init(std::move(cards), reachFlg);
}

// Starts again from the table's points, so a second call does not add to the first.
void KkWinningHandData::Init(Cards cards, bool reach) {
  winningCards = std::move(cards);
  reachFlg = reach;
  winningPoint = kYakuRows[winningType].WINNINGHAND_POINT;
  // The max keeps a short or empty entry at its base points: four animals give 1 + max(0, 4 - 5) =
  // 1, while seven give 1 + 2 = 3.
  if (winningBaseCardNum > 0) winningPoint += std::max(0, CardCount() - winningBaseCardNum);
}

List KkWinningHandData::cache() {
  List list;
  for (int type = 0; type < kTypeCount; ++type) list.emplace_back(WinningHandType(type));
  return list;
}

int KkWinningHandData::GetLabelPosIndex(WinningHandType winningType) {
  return kYakuRows[winningType].WINNING_LABEL_DRAW_POS_INDEX;
}

int KkWinningHandData::TotalPoint(const List& list) {
  int total = 0;
  for (const auto& entry : list) total += entry.reachFlg ? 0 : entry.winningPoint;
  return total;
}

List KkWinningHandData::GetWinningHandDataList(const Piles& cardsList, bool reach,
                                               LocalRules rules) {
  List list;
  AddBrights(list, cardsList[CARD_TYPE_KOU]);
  if (rules.hanami) AddViewing(list, HANA_MI, kCurtain, cardsList);
  if (rules.tukimi) AddViewing(list, TUKI_MI, kMoon, cardsList);
  AddByCount(list, INO_SHIKA_CHOU, Filtered(cardsList[CARD_TYPE_TANE], IsInoShikaChou), 3);
  AddRibbons(list, cardsList[CARD_TYPE_TAN]);
  AddByCount(list, TANE, cardsList[CARD_TYPE_TANE], 5);
  AddByCount(list, KASU, ChaffOf(cardsList), 10);
  if (!reach) std::erase_if(list, [](const auto& entry) { return entry.reachFlg; });
  return list;
}

List KkWinningHandData::GetStartWinningHandDataList(const Cards& cardsList, LocalRules rules) {
  if (cardsList.size() != kStartHandSize) return {};
  const std::vector<Cards> months = GroupedByMonth(cardsList);
  // Eight cards in groups of two are four pairs. That rules out a group of four, so testing
  // KUTTUKI before TE_SHI cannot hide one.
  if (rules.kuttuki && std::ranges::all_of(months, [](auto& m) { return m.size() == 2; })) {
    Cards pairs;
    for (const Cards& month : months) pairs.insert(pairs.end(), month.begin(), month.end());
    return {KkWinningHandData(KUTTUKI, pairs)};
  }
  for (const Cards& month : months) {
    if (rules.teshi && month.size() == KkCard::kPerMonth) return {KkWinningHandData(TE_SHI, month)};
  }
  return {};
}

// Asks whether the other side's captures leave too few cards to complete the yaku. For TANE, five
// of the nine animals gone leave four where five are needed; for KASU, 16 of the 25 cards that
// count leave nine where ten are needed.
bool KkWinningHandData::CheckHasWinningNeedCards(WinningHandType winningType,
                                                 const Piles& cardsList) {
  // Binds by position, so the names depend on the numeric order of CardType.
  const auto& [brights, animals, ribbons, chaff] = cardsList;
  const bool rain = Holds(brights, kRainMan);
  const size_t dryBrights = brights.size() - rain;
  switch (winningType) {
    case GO_KOU:
      return !brights.empty();
    case SHI_KOU:
      return dryBrights >= 1;
    case AME_SHI_KOU:
      return rain || dryBrights >= 2;
    case SAN_KOU:
      return dryBrights >= 2;
    case INO_SHIKA_CHOU:
      return Count(animals, IsInoShikaChou) > 0;
    case AKA_AO_TAN:
      return Count(ribbons, IsRedOrBlueRibbon) > 0;
    case AKA_TAN:
      return Count(ribbons, IsRedRibbon) > 0;
    case AO_TAN:
      return Count(ribbons, IsBlueRibbon) > 0;
    case TANE:
      return animals.size() > 4;
    case TAN:
      return ribbons.size() > 5;
    case KASU:
      return ChaffOf(cardsList).size() > 15;
    case HANA_MI:
      return Holds(animals, kSakeCup) || Holds(brights, kCurtain);
    case TUKI_MI:
      return Holds(animals, kSakeCup) || Holds(brights, kMoon);
    default:
      return false;
  }
}

bool KkWinningHandData::IsTakeOutCardWinning(KkCard takeoutCard, KkCard fieldCard,
                                             const Piles& getCardsList, const Cards& otherCards,
                                             LocalRules rules) {
  // Each call tests just the yaku that its first card can join, so a pair of different types needs
  // both orders.
  return IsCardWinning(takeoutCard, fieldCard, getCardsList, otherCards, rules) ||
         IsCardWinning(fieldCard, takeoutCard, getCardsList, otherCards, rules);
}

bool KkWinningHandData::IsCardWinning(KkCard card, KkCard addCard, const Piles& getCardsList,
                                      const Cards& otherCards, LocalRules rules) {
  // Works on a copy, so pending captures count without changing the real piles. `card` itself
  // stays out, which is why the pile sizes compared below are one less than the yaku needs.
  Piles piles = getCardsList;
  for (KkCard other : otherCards) piles[other.cardType()].push_back(other);
  piles[addCard.cardType()].push_back(addCard);
  const auto& [brights, animals, ribbons, chaff] = piles;
  const auto goesWithSake = [rules](KkCard bright) {
    return (rules.hanami && bright == kCurtain) || (rules.tukimi && bright == kMoon);
  };

  switch (card.cardType()) {
    case CARD_TYPE_KOU:
      return brights.size() >= 3 ||
             (brights.size() == 2 && card != kRainMan && !Holds(brights, kRainMan)) ||
             (goesWithSake(card) && Holds(animals, kSakeCup));
    case CARD_TYPE_TANE:
      return animals.size() >= 4 ||
             (card == kSakeCup &&
              (chaff.size() >= 9 || std::ranges::any_of(brights, goesWithSake))) ||
             (IsInoShikaChou(card) && Count(animals, IsInoShikaChou) >= 2);
    case CARD_TYPE_TAN:
      // Adding the bool counts `card` in. A colour set that is complete already passes as well,
      // because any further ribbon extends it.
      return ribbons.size() >= 4 || Count(ribbons, IsRedRibbon) + IsRedRibbon(card) >= 3 ||
             Count(ribbons, IsBlueRibbon) + IsBlueRibbon(card) >= 3;
    case CARD_TYPE_KASU:
      return ChaffOf(piles).size() >= 9;
  }
  return false;
}

}  // namespace game
