/*
 * Checks the scoring of captured and dealt cards in two ways: against fixed tables of hands and
 * against thousands of seeded random deals. Cards are first sorted into piles by type, the yaku
 * lookup turns the piles into a list, and Describe flattens that list into one string to compare.
 * The random tests hold one part of the game code against another, the reach check against the
 * catalogue and the winning check against a difference in score, so a failure there can lie on
 * either side.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/random.h"
#include "game/card_groups.h"
#include "game/winning_hand_data.h"
#include "game/yaku_manager.h"

namespace game {
namespace {

using enum KkCard::Name;
using enum KkCard::CardType;
using Yaku = KkWinningHandData;

constexpr LocalRules kAllRules{true, true, true, true};

Piles Sorted(const Cards& cards) {
  Piles piles;
  for (KkCard card : cards) piles[card.cardType()].push_back(card);
  return piles;
}

Cards ShuffledDeck(base::Random& random) {
  Cards deck;
  KkCard::AddAll(deck);
  // Card i trades places with a card at a position from 0 to i, possibly itself. Starting at 1 and
  // drawing from i + 1 keeps the orderings equally likely.
  for (int i = 1; i < KkCard::kCount; ++i) std::swap(deck[i], deck[random.Next(i + 1)]);
  return deck;
}

Cards ChaffAnd(size_t count, Cards cards) {
  Cards deck;
  KkCard::AddAll(deck);
  // These copies only make room; the next line overwrites them with the first count chaff cards of
  // the deck. The count must not exceed the chaff pile, or the copy would read past its end.
  cards.insert(cards.end(), count, MATU_KASU_1);
  std::copy_n(Sorted(deck)[CARD_TYPE_KASU].begin(), count, cards.end() - count);
  return cards;
}

/// "三光5 四光?": complete yaku with their points, those one card short with a question mark.
std::string Describe(const Yaku::List& list) {
  std::string text;
  for (const Yaku& yaku : list) {
    if (!text.empty()) text += ' ';
    text += yaku.winningName + (yaku.reachFlg ? "?" : std::to_string(yaku.winningPoint));
  }
  return text;
}

TEST(Cards, TheDeckHasItsKindsAndSprites) {
  Cards deck;
  KkCard::AddAll(deck);
  const Piles piles = Sorted(deck);
  EXPECT_EQ(piles[CARD_TYPE_KOU], YakuManager::GetYakuDataInfo(YakuManager::GO_KOU).cards);
  EXPECT_EQ(piles[CARD_TYPE_TANE], YakuManager::GetYakuDataInfo(YakuManager::TANE).cards);
  EXPECT_EQ(piles[CARD_TYPE_TAN].size(), 10u);
  EXPECT_EQ(kRainMan.GetSpName(), "card_11_1");
}

TEST(Yaku, AreFoundInCapturedCards) {
  const struct {
    Cards cards;
    const char* expected;
    // Rows without rules run with the first two switched off. The first governs 花見で一杯 and the
    // second 月見で一杯: with {false, true}, cup, curtain and moon give the latter alone.
    LocalRules rules{false, false};
  } kCases[] = {
      {{}, ""},
      {{MATU_TURU, KIRI_HOUOU}, "三光?"},
      {{MATU_TURU, kRainMan}, ""},
      {{MATU_TURU, kMoon, kRainMan}, "雨四光?"},
      {{MATU_TURU, kMoon, kCurtain}, "三光5 四光? 雨四光?"},
      {{MATU_TURU, kMoon, kCurtain, kRainMan}, "雨四光7 五光?"},
      {{MATU_TURU, kMoon, kCurtain, KIRI_HOUOU}, "四光8 五光?"},
      {{MATU_TURU, kMoon, kCurtain, KIRI_HOUOU, kRainMan}, "五光10"},
      {{kSakeCup, kCurtain}, "花見で一杯5 月見で一杯?", kAllRules},
      {{kSakeCup, kCurtain, kMoon}, "三光? 月見で一杯5", {false, true}},
      {{kCurtain}, "花見で一杯?", kAllRules},
      {{BOTAN_CHOU, MOMIJI_SHIKA}, "猪鹿蝶?"},
      {{BOTAN_CHOU, MOMIJI_SHIKA, HAGI_INOSHISHI, kSakeCup}, "猪鹿蝶5 たね?"},
      {{BOTAN_CHOU, MOMIJI_SHIKA, HAGI_INOSHISHI, kSakeCup, UME_UGUISU, SUSUKI_KARI},
       "猪鹿蝶5 たね2"},
      {{MATU_AKA_TAN, UME_AKA_TAN, KIKU_AO_TAN, BOTAN_AO_TAN}, "たん? 赤短? 青短?"},
      {{MATU_AKA_TAN, FUJI_TAN, AYAME_TAN, HAGI_TAN, KIKU_AO_TAN}, "たん1"},
      {{MATU_AKA_TAN, UME_AKA_TAN, SAKURA_AKA_TAN, KIKU_AO_TAN, BOTAN_AO_TAN}, "赤短7 赤短青短?"},
      {{MOMIJI_AO_TAN, KIKU_AO_TAN, BOTAN_AO_TAN, UME_AKA_TAN, FUJI_TAN}, "青短7"},
      {{MATU_AKA_TAN, UME_AKA_TAN, SAKURA_AKA_TAN, KIKU_AO_TAN, BOTAN_AO_TAN, MOMIJI_AO_TAN,
        HAGI_TAN},
       "赤短青短11"},
      {ChaffAnd(8, {}), ""},
      {ChaffAnd(9, {}), "かす?"},
      {ChaffAnd(9, {kSakeCup}), "かす1"},
      {ChaffAnd(12, {}), "かす3"},
  };
  for (const auto& [cards, expected, rules] : kCases) {
    Yaku::List list = Yaku::GetWinningHandDataList(Sorted(cards), true, rules);
    EXPECT_EQ(Describe(list), expected);
    // Once the yaku that are one card short are dropped, the list must equal what the lookup
    // returns when not asked for them.
    std::erase_if(list, [](const Yaku& yaku) { return yaku.reachFlg; });
    EXPECT_EQ(Describe(Yaku::GetWinningHandDataList(Sorted(cards), false, rules)), Describe(list));
  }
}

TEST(Yaku, ARibbonSetListsItsOwnCardsFirst) {
  // The three red ribbons move to the front in the order they were captured, UME, MATU, SAKURA,
  // and the other two follow in theirs.
  const Piles piles = Sorted({FUJI_TAN, UME_AKA_TAN, KIKU_AO_TAN, MATU_AKA_TAN, SAKURA_AKA_TAN});
  EXPECT_EQ(Yaku::GetWinningHandDataList(piles, false, kAllRules).at(0).winningCards,
            (Cards{UME_AKA_TAN, MATU_AKA_TAN, SAKURA_AKA_TAN, FUJI_TAN, KIKU_AO_TAN}));
}

TEST(Yaku, AreFoundInADealtHand) {
  const Cards pairs = {MATU_TURU,   UME_UGUISU, FUJI_TAN,    HAGI_TAN,
                       MATU_KASU_1, UME_KASU_1, FUJI_KASU_1, HAGI_KASU_1};
  // Two whole months, so the hand would also split into four pairs. With only the pair rule on it
  // still scores nothing, and with both rules on it counts as one 手四.
  const Cards twoMonths = {UME_UGUISU,  MATU_TURU,   MATU_AKA_TAN, MATU_KASU_1,
                           MATU_KASU_2, UME_AKA_TAN, UME_KASU_1,   UME_KASU_2};
  EXPECT_EQ(Describe(Yaku::GetStartWinningHandDataList(pairs, kAllRules)), "くっつき6");
  EXPECT_EQ(Describe(Yaku::GetStartWinningHandDataList(pairs, {.teshi = true})), "");
  EXPECT_EQ(Describe(Yaku::GetStartWinningHandDataList(twoMonths, {.kuttuki = true})), "");

  const Yaku::List four = Yaku::GetStartWinningHandDataList(twoMonths, kAllRules);
  ASSERT_EQ(Describe(four), "手四6");
  EXPECT_EQ(four[0].winningCards, (Cards{UME_UGUISU, UME_AKA_TAN, UME_KASU_1, UME_KASU_2}));
  // Without its first card the hand still holds all four MATU cards, yet seven cards yield no
  // yaku.
  EXPECT_TRUE(Yaku::GetStartWinningHandDataList({twoMonths.begin() + 1, twoMonths.end()}, kAllRules)
                  .empty());
}

// The catalogue says which cards can form a yaku and how many it takes, so it is a second opinion.
TEST(Yaku, AreOutOfReachExactlyWhenTooFewOfTheirCardsAreLeft) {
  base::Random random(1);
  for (int trial = 0; trial < 2000; ++trial) {
    Cards taken = ShuffledDeck(random);
    taken.erase(taken.begin() + random.Next(36), taken.end());
    const auto isTaken = [&taken](KkCard card) { return Holds(taken, card); };
    for (const auto& info : YakuManager::YAKU_DATA_INFO()) {
      if (info.yakuType >= YakuManager::KUTTUKI) continue;
      const int left = std::ssize(info.cards) - std::ranges::count_if(info.cards, isTaken);
      // With five listed cards and a successNum of 3, two taken leave 3 and the yaku is still
      // possible; a third taken leaves 2 and it is lost. One taken card from indisCards is enough
      // by itself.
      const bool lost = left < info.successNum || std::ranges::any_of(info.indisCards, isTaken);
      const Yaku yaku = Yaku::cache()[info.yakuType];
      ASSERT_EQ(Yaku::CheckHasWinningNeedCards(yaku.winningType, Sorted(taken)), lost) << info.name;
      ASSERT_EQ(yaku.winningPoint, info.point);
      ASSERT_EQ(yaku.winningLabelPosIndex, info.labelPosIndex);
    }
  }
}

TEST(Yaku, ACaptureIsWinningExactlyWhenItRaisesTheScore) {
  base::Random random(2);
  for (int trial = 0; trial < 5000; ++trial) {
    // Six consecutive trials go through all four combinations of the two rules.
    const LocalRules rules{trial % 2 == 0, trial % 3 == 0};
    const auto score = [rules](const Cards& cards) {
      return Yaku::TotalPoint(Yaku::GetWinningHandDataList(Sorted(cards), true, rules));
    };
    Cards cards = ShuffledDeck(random);
    const KkCard played = cards[47], taken = cards[46], earlier = cards[45];
    // At most the first 25 cards stay, so the three picked from positions 45 to 47 cannot be among
    // them.
    cards.erase(cards.begin() + random.Next(26), cards.end());
    const bool winning = Yaku::IsTakeOutCardWinning(played, taken, Sorted(cards), {earlier}, rules);

    // The earlier card belongs to the score before the capture; otherwise a yaku it completed by
    // itself would be credited to the two new cards.
    cards.push_back(earlier);
    const int before = score(cards);
    cards.insert(cards.end(), {played, taken});
    ASSERT_EQ(winning, score(cards) != before) << played.GetSpName() << " " << taken.GetSpName();
  }
}

}  // namespace
}  // namespace game
