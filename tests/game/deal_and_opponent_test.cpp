/*
 * Tests how a round is dealt and how the computer opponent plays. The deal tests let DealControl
 * rearrange a Deck's cards in place, then read the hands and the field by their places and compare
 * the pack with a copy taken before. The opponent tests give fixed hands, fields and piles and
 * expect one particular card or decision. Random sources have fixed seeds, so every run sees the
 * same deals.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/card_groups.h"
#include "game/deal_control.h"
#include "game/opponent.h"

namespace game {
namespace {

using enum KkCard::Name;
using enum data::PlayerLevel;

// The control works on this object's own cards, so they and the random source are declared before
// it. AddAll fills the pack afterwards, in its unshuffled order.
struct Deck {
  explicit Deck(uint32_t seed) : random(seed) { KkCard::AddAll(cards); }
  Cards Hand() const { return control.CardsAt(DealControl::kPlayerPlaces); }

  Cards cards;
  base::Random random;
  DealControl control{cards, random};
};

// A whole month on the field comes up in about one shuffle of 200, so these seeds include
// reshuffles.
TEST(Deal, KeepsItsPromisesAcrossReshuffles) {
  // Each promise must hold for every seed: all five brights, the sake cup with the curtain or the
  // moon, or six red and blue ribbons in the player's hand.
  const struct {
    DealContext context;
    bool (*promise)(const Cards& hand);
  } kCases[] = {
      {{.retry = true},
       [](const Cards& hand) {
         return Count(hand, [](KkCard c) { return c.cardType() == KkCard::CARD_TYPE_KOU; }) == 5;
       }},
      {{.plays = 3, .retry = true},
       [](const Cards& hand) {
         return Holds(hand, kSakeCup) && (Holds(hand, kCurtain) || Holds(hand, kMoon));
       }},
      {{.plays = 3, .debugControl = 4},
       [](const Cards& hand) { return Count(hand, IsRedOrBlueRibbon) == 6; }},
  };
  for (const auto& [context, promise] : kCases) {
    std::set<int> topCards;
    for (uint32_t seed = 0; seed < 1500; ++seed) {
      Deck deck(seed);
      const Cards fresh = deck.cards;
      deck.control.ShuffleDeckCard(context);
      ASSERT_TRUE(promise(deck.Hand())) << seed;
      // Arranging the hand may only swap cards: none may be lost or doubled.
      ASSERT_TRUE(std::ranges::is_permutation(deck.cards, fresh));
      const Cards field = deck.control.CardsAt(DealControl::kFieldPlaces);
      for (KkCard card : field)
        ASSERT_LT(std::ranges::count(field, card.month(), &KkCard::month), 4);
      topCards.insert(deck.cards.back().index());
    }
    // The third case holds six ribbons in the hand, which leaves 48 - 6 = 42 cards that can come
    // last. Each of them has to do so for some seed, so the rest of the pack must stay well mixed.
    EXPECT_GE(topCards.size(), 42u);
  }
}

TEST(Deal, HelpsMoreTheWorseThePlayerFares) {
  // Luck is handed in and not drawn, so the step between 49 and 50 can be tested exactly. Levels
  // count from 1 here but from 0 in HelpLevel, hence the + 1 below. The last three cases vary the
  // long streak: 39 is 3 times 13, and owning more pictures than are offered must not count as
  // missing some.
  const struct {
    const char* what;
    DealContext context;
    int luck, level;
  } kCases[] = {
      {"first round", {}, 0, 6},
      {"even record, no streak", {.plays = 2, .wins = 1, .losses = 1}, 49, 4},
      {"the same with luck", {.plays = 2, .wins = 1, .losses = 1}, 50, 5},
      {"many losses", {.plays = 90, .losses = 90}, 99, 5},
      {"short streak", {.plays = 5, .wins = 5, .chain = 5}, 0, 2},
      {"long streak", {.plays = 30, .wins = 30, .chain = 10}, 0, 1},
      {"every thirteenth round", {.plays = 39, .wins = 39, .chain = 10}, 0, 2},
      {"pictures missing", {.plays = 30, .wins = 30, .chain = 10, .activeArts = 60}, 0, 2},
      {"more owned than offered", {.plays = 30, .wins = 30, .chain = 10, .ownedArts = 300}, 0, 1},
  };
  for (const auto& [what, context, luck, level] : kCases) {
    EXPECT_EQ(DealControl::HelpLevel(context, luck) + 1, level) << what;
  }
}

TEST(Deal, LeavesACardThatIsAlreadyInTheHand) {
  for (uint32_t seed = 0; seed < 20; ++seed) {
    Deck deck(seed);
    const Cards fresh = deck.cards;
    deck.control.SetPlayerHansCardKou(0);
    EXPECT_EQ(deck.cards, fresh);
    deck.control.SetPlayerHansCardKou(5);
    // The pack was never shuffled, so a card that has stayed put is still found at its own index.
    EXPECT_EQ(deck.cards[kMoon.index()], kMoon);
    EXPECT_EQ(deck.cards[kRainMan.index()], kRainMan);
    EXPECT_TRUE(Holds(deck.Hand(), MATU_TURU));
  }
}

TEST(Deal, FixedDealsGiveTheHandsTheyAreNamedFor) {
  Deck deck(1);
  const Cards fresh = deck.cards;
  // A function, because the field must be read anew after each deal.
  const auto field = [&] { return deck.control.CardsAt(DealControl::kFieldPlaces); };
  deck.control.ControllDeckCard();
  EXPECT_EQ(deck.cards, fresh);

  // The hand must hold exactly one winning combination from the start, with kuttuki allowed.
  deck.control.DebugShuffleSelfTeshiDeckCard();
  EXPECT_EQ(KkWinningHandData::GetStartWinningHandDataList(deck.Hand(), {.kuttuki = true}).size(),
            1u);

  // Neither the player's hand nor the opponent's may have a card that captures something on the
  // field.
  deck.control.DebugShuffleNoneHitDeckCard();
  EXPECT_FALSE(Opponent::SelectTakeOutCardField(deck.Hand(), field()));
  EXPECT_FALSE(
      Opponent::SelectTakeOutCardField(deck.control.CardsAt(DealControl::kEnemyPlaces), field()));

  deck.control.DebugShuffle6YakuDeckCard();
  EXPECT_EQ(Count(deck.Hand(), IsInoShikaChou), 3);
  EXPECT_EQ(std::ranges::count(field(), kMoon.month(), &KkCard::month), 3);
  // The fixed deals ran one after another on the same deck, and it must still be a full pack.
  EXPECT_TRUE(std::ranges::is_permutation(deck.cards, fresh));
}

TEST(Opponent, GrowsStrongerWithTheStreak) {
  // Each row adds up to 100. The rise is not steady: a streak of 9 always gives the third level,
  // while 10 falls back to the first two.
  const struct {
    int streak;
    std::array<int, 4> percent;  // from the weakest up
  } kCases[] = {
      {0, {100, 0, 0, 0}},   {4, {0, 100, 0, 0}},    {5, {50, 50, 0, 0}},  {9, {0, 0, 100, 0}},
      {10, {40, 60, 0, 0}},  {14, {0, 100, 0, 0}},   {19, {0, 0, 100, 0}}, {20, {30, 40, 20, 10}},
      {24, {0, 0, 100, 0}},  {25, {30, 25, 35, 10}}, {29, {0, 0, 50, 50}}, {30, {10, 10, 40, 40}},
      {31, {5, 10, 45, 40}}, {34, {0, 0, 67, 33}},
  };
  base::Random random(3);
  for (const auto& [streak, percent] : kCases) {
    int drawn[4] = {};
    for (int i = 0; i < 10000; ++i) ++drawn[Opponent::DrawLevel(streak, random)];
    for (int level = 0; level < 4; ++level) {
      // Of 10000 draws, 6700 make 67 percent, and 2 points either way are allowed. A level at 0
      // percent has no leeway: a single draw of it fails.
      EXPECT_NEAR(drawn[level] / 100.0, percent[level], percent[level] ? 2 : 0) << streak;
    }
  }
}

TEST(Opponent, ChoosesByItsStrength) {
  // Three cards of the hand below can capture: SAKURA_KASU_1 takes the curtain, MATU_TURU and
  // KIKU_AO_TAN take plain cards. AYAME_TAN and KIRI_KASU_1 find no card of their month.
  const Cards field = {MATU_KASU_1, UME_KASU_1, SAKURA_MAKU, KIKU_KASU_1, FUJI_KASU_1, HAGI_KASU_1};
  const Cards hand = {SAKURA_KASU_1, AYAME_TAN, MATU_TURU, KIKU_AO_TAN, KIRI_KASU_1};
  // The third pile holds the ribbons. KIKU_AO_TAN would be the third blue one here; in
  // fourRibbons, either FUJI_TAN or HAGI_TAN would be the fifth ribbon.
  const Piles twoBlue = {{{}, {}, {BOTAN_AO_TAN, MOMIJI_AO_TAN}, {}}};
  const Piles fourRibbons = {{{}, {}, {BOTAN_AO_TAN, MATU_AKA_TAN, AYAME_TAN, YANAGI_TAN}, {}}};
  // The opponent's second number decides whether it slips: NORMAL does at 8 but not at 1, HARD
  // does at 0 but not at 1. In its slip NORMAL picks the same card as EASY_1, and HARD the same as
  // EASY_2.
  const struct {
    const char* what;
    Opponent opponent;
    Cards hand;
    Piles piles;
    KkCard expected;
  } kCases[] = {
      {"the weakest avoids captures", {EASY_1}, hand, twoBlue, AYAME_TAN},
      {"unless it cannot", {EASY_1}, {UME_UGUISU, MATU_TURU}, {}, UME_UGUISU},
      {"the next plays from the left", {EASY_2}, hand, twoBlue, SAKURA_KASU_1},
      {"its own bright before the field's", {NORMAL, 1}, hand, twoBlue, MATU_TURU},
      {"the better partner", {NORMAL, 1}, {SAKURA_KASU_1, UME_KASU_2}, {}, SAKURA_KASU_1},
      {"the last of equal captures", {NORMAL, 1}, {FUJI_TAN, HAGI_TAN}, {}, HAGI_TAN},
      {"nothing to capture", {NORMAL, 1}, {AYAME_TAN, KIRI_HOUOU}, {}, AYAME_TAN},
      {"a slip", {NORMAL, 8}, hand, twoBlue, AYAME_TAN},
      {"a yaku before a bright", {HARD, 1}, hand, twoBlue, KIKU_AO_TAN},
      {"the first of equal yaku", {HARD, 1}, {FUJI_TAN, HAGI_TAN}, fourRibbons, FUJI_TAN},
      {"no yaku in sight", {HARD, 1}, hand, {}, MATU_TURU},
      {"the strongest slips too", {HARD, 0}, hand, twoBlue, SAKURA_KASU_1},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.opponent.SelectTakeOutCard(c.hand, field, c.piles), c.expected) << c.what;
  }
  // Given two cards of one month, EASY_2 takes the first and NORMAL the more valuable. Between two
  // plain cards HARD takes the first, here number 2.
  EXPECT_EQ(Opponent{EASY_2}.SelectMatchingFieldCard({UME_KASU_1, UME_UGUISU}), UME_KASU_1);
  EXPECT_EQ(Opponent{NORMAL}.SelectMatchingFieldCard({UME_KASU_1, UME_UGUISU}), UME_UGUISU);
  EXPECT_EQ(Opponent{HARD}.SelectMatchingFieldCard({UME_KASU_2, UME_KASU_1}), UME_KASU_2);
}

TEST(Opponent, PlaysOnWhereItsCautiousTacticsWouldStop) {
  // The same card repeated will do, as these cases differ only in how many cards there are. The
  // round brackets matter: they ask for copies.
  const Cards two(2, MATU_TURU), three(3, MATU_TURU), four(4, MATU_TURU);
  EXPECT_TRUE(Opponent{HARD}.CheckKoiKoi(two, 10));
  // The normal tactics stop with two cards at 10, but go on at 9 or with a third card. The hard
  // ones stop with three at 8, and go on at 7 or with a fourth.
  EXPECT_FALSE(Opponent::CheckKoikoiNormal(two, 10));
  EXPECT_TRUE(Opponent::CheckKoikoiNormal(two, 9) && Opponent::CheckKoikoiNormal(three, 10));
  EXPECT_FALSE(Opponent::CheckKoikoiHard(three, 8));
  EXPECT_TRUE(Opponent::CheckKoikoiHard(three, 7) && Opponent::CheckKoikoiHard(four, 8));
}

}  // namespace
}  // namespace game
