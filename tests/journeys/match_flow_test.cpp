// Rounds from the first life to the presents: the streak, the ways out, and every resume.

#include <gmock/gmock.h>

#include <set>

#include "base/text.h"
#include "data/collection_data.h"
#include "data/flash_data.h"
#include "data/history_data.h"
#include "data/record_data.h"
#include "game/card_groups.h"
#include "support/match_journey.h"
#include "table/card_views_layout.h"
#include "table/game_result_viewer.h"

namespace {

using game::CardData;
using game::Cards;
using game::KkCard;
using support::Match;
using support::Table;
using testing::EndsWith;
using Option = data::KkOptionData;
using Yaku = game::KkWinningHandData;
using enum KkCard::Name;
using enum data::GameState;
using enum data::PlayerType;

// A round already over, with the player as winner; the points follow from the taken cards and
// `streak` is the count before this win is booked.
Table Won(const Cards& taken, int streak) {
  return {.enemyHand = {UME_KASU_1}, .taken = taken, .state = GAME_STATE_FINISH, .streak = streak};
}
// Five ribbons are worth 1 point and three brights 5. The journal shows these as its first number
// and the streak as its second: `Won(kOnePoint, 7)` is booked as "WIN 1 8".
const Cards kOnePoint = {FUJI_TAN, AYAME_TAN, HAGI_TAN, YANAGI_TAN, KIKU_AO_TAN};
const Cards kFivePoints = {MATU_TURU, SAKURA_MAKU, KIRI_HOUOU};

// `koikoiNum` is how often the player called koikoi in the lost round, which decides whether a
// retry gets help.
Table Lost(int streak, int koikoiNum = 0) {
  return {.enemyTaken = kFivePoints,
          .state = GAME_STATE_FINISH,
          .winner = PLAYER_TYPE_ENEMY,
          .streak = streak,
          .koikoiNum = koikoiNum};
}

Cards Hand() { return game::CardsOf(Match().handCardViewers[PLAYER_TYPE_SELF]->cards); }

/// Every card must be in one list, and be a child of that list's view in the state that goes with
/// it.
void ExpectEachCardInOnePlace() {
  // A multiset keeps duplicates, so a card held by two lists is noticed below.
  std::multiset<int> seen;
  // Compares three records of the same fact: the list that holds the card, its parent node and its
  // state. Face down is right only in the deck and in the opponent's hand.
  const auto visit = [&seen](const game::CardList& cards, const engine::Component& view,
                             CardData::CardState state) {
    for (const auto& card : cards) {
      seen.insert(card->cardIndex);
      EXPECT_EQ(card->GetNode().Parent(), &view.GetNode()) << card->spName();
      EXPECT_EQ(card->cardState, state) << card->spName();
      EXPECT_EQ(card->reverse(),
                state == CardData::CARD_STATE_DECK || state == CardData::CARD_STATE_ENEMY_HAND);
      EXPECT_FALSE(card->dark()) << card->spName();
    }
  };
  const scenes::GameController& match = Match();
  const table::FieldCardViewer& field = *match.fieldCardViewer;
  visit(match.deckCardViewer->cards, *match.deckCardViewer, CardData::CARD_STATE_DECK);
  visit(field.fieldCards, field, CardData::CARD_STATE_FIELD);
  // Cards piled under another of their month are kept apart from `fieldCards` and have no state of
  // their own.
  for (const auto& [month, stack] : field.dicMonthGroupCardData)
    visit(stack, field, CardData::CARD_STATE_NONE);
  // Side 0 is the player and side 1 the opponent, the same index that `PlayerType` gives.
  for (int side : {0, 1}) {
    const auto& hand = *match.handCardViewers[side];
    visit(hand.cards, hand,
          side ? CardData::CARD_STATE_ENEMY_HAND : CardData::CARD_STATE_SELF_HAND);
    const auto& piles = *match.getCardViewers[side];
    for (const auto& pile : piles.cardsList) {
      visit(pile, piles, side ? CardData::CARD_STATE_ENEMY_GET : CardData::CARD_STATE_SELF_GET);
      for (const auto& card : pile) {
        // Taken cards lie flat in their row at scale 0.6; a pile still zoomed or a card still
        // flying fails here.
        EXPECT_NEAR(card->GetNode().position.y, 0, 1) << card->spName();
        EXPECT_NEAR(card->GetNode().scale.x, 0.6, 0.01) << card->spName();
      }
    }
  }
  EXPECT_EQ(seen.size(), 48u);
  // Both counts are needed: with one card listed twice and another lost, 48 are seen but only 47
  // are distinct.
  EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), 48u);
  // Each card lying in `fieldCards` must have exactly one occupied slot in the save data, or a
  // resume would lose or invent a place.
  EXPECT_EQ(field.GetFieldEmptySaveData().size(), field.fieldCards.size());
}

/// Once all movements have ended, no card may be left lifted, enlarged or out of the finger's
/// reach.
void ExpectCardsAtRest() {
  // A lifted card is drawn in front of its group, so a depth other than the group plus the card's
  // own `fixDepth` means that it was not put back.
  const auto expect = [](const game::CardList& cards, float scale, int depthGroup) {
    for (const auto& card : cards) {
      EXPECT_NEAR(card->GetNode().scale.x, scale, 0.01) << card->spName();
      EXPECT_EQ(card->depth(), depthGroup + card->fixDepth) << card->spName();
      EXPECT_TRUE(card->IsTouchable()) << card->spName();
    }
  };
  expect(Match().fieldCardViewer->fieldCards, 0.75f, game::DEPTH_GROUP_FIELD);
  for (const auto& hand : Match().handCardViewers) {
    // Hand cards may differ in height, as the tolerance of 10 around -9 allows, but a raised card
    // would stand out.
    expect(hand->cards, 1.1f, game::DEPTH_GROUP_HAND);
    for (const auto& card : hand->cards)
      EXPECT_NEAR(card->GetNode().position.y, -9, 10) << card->spName();
  }
}

// Reads the records and the screen side by side, so that a test can compare what is stored with
// what the player sees.
class MatchFlow : public support::MatchJourney {
 protected:
  // This is the live object; a test that wants to know what was really saved calls `OnLoad` on it
  // first.
  static data::KkGameData& Stored() { return Records().gameData(); }
  static int Statistic(data::KkRecordData::RecordParam param) {
    return Records().recordData().GetDicRecordParamValue(param);
  }
  static int Pictures(data::ArtRank rank, data::CollectionType type) {
    return Records().collectionData().GetHasRankNum(rank, type);
  }
  // Name and level joined without a space, as in "アキラLv.1".
  std::string Opponent() {
    return game->TextOf("PlayerInfo/Name") + game->TextOf("PlayerInfo/Level");
  }
  // Opens the pause menu itself, so the menu must be closed when this is called.
  void PressMenuRow(const std::string& title) {
    game->WaitAndPress("OnButtonPause");
    game->WaitAndPress(title);
  }
};

class SeededRounds : public MatchFlow, public testing::WithParamInterface<int> {};

TEST_P(SeededRounds, KeepTheirInvariants) {
  const int seed = options.seed = GetParam();
  // The bits of the seed spread the options over the runs. Seed 3 turns off DECK_AUTO, ORDER_AUTO
  // and DECK_POS, turns on both starting-hand rules because it is divisible by 3, and starts at
  // streak 5 + 3 * 10 = 35.
  if (seed & 1) TurnOff(Option::DECK_AUTO);
  if (seed & 2) TurnOff(Option::ORDER_AUTO), TurnOff(Option::DECK_POS);
  if (seed % 3 == 0)
    SetRule(data::KkRuleData::KUTTUKI, true), SetRule(data::KkRuleData::TESHI, true);
  TurnOff(Option::PLAY_SPEED);
  TurnOff(Option::GACHA);
  Sit({.state = GAME_STATE_DEAL_START, .streak = 5 + seed % 4 * 10});

  support::PlayerBot bot(*game, seed);
  bot.onTurn = ExpectEachCardInOnePlace;
  // The check inside `onTurn` reports failures without stopping the bot, so the loop looks at
  // `HasFailure` before it begins another round.
  for (int round = 1; round <= 6 && !HasFailure(); ++round) {
    bot.greedy = round % 2 == 0;
    bot.PlayRound();
    // When a round is over, the current player is its winner.
    const data::PlayerType winner = Match().currentPlayer;
    // A winning starting hand ends the round before anything is taken, so the hand is tried first
    // and the piles only when it gives nothing. The total is worked out anew from the visible
    // cards and then compared with the text on the result.
    Yaku::List yaku =
        Yaku::GetStartWinningHandDataList(game::CardsOf(Match().handCardViewers[winner]->cards));
    if (yaku.empty())
      yaku = Yaku::GetWinningHandDataList(game::PilesOf(Match().getCardViewers[winner]->cardsList),
                                          false);
    EXPECT_TRUE(game->ShowsText(fmt::format("合計 {}文", Yaku::TotalPoint(yaku))));
    EXPECT_TRUE(game->ShowsSprite(winner == PLAYER_TYPE_SELF ? "win" : "gameover"));
    // One more per round: neither a skipped nor a doubled booking would pass.
    EXPECT_EQ(Statistic(data::KkRecordData::PLAY_NUM), round);
    ASSERT_TRUE(bot.PlayOn());
  }
}

// An impatient finger goes down anywhere at any time, also while cards move.
TEST_P(SeededRounds, SurviveARestlessFinger) {
  const int seed = options.seed = GetParam();
  if (seed & 1) TurnOff(Option::DECK_AUTO);
  if (seed & 2) TurnOff(Option::ORDER_AUTO);
  TurnOff(Option::GACHA);
  Sit({.state = GAME_STATE_DEAL_START, .streak = 5});
  base::Random random(seed);
  const auto anywhere = [&random] {
    return engine::Vec2{random.Next(-320, 320), random.Next(-560, 380)};
  };

  support::PlayerBot bot(*game, seed);
  for (int round = 0; round < 2 && !HasFailure(); ++round) {
    // Limits a round to 1200 seconds of game time, so that a hang fails the test instead of
    // running for ever.
    const int64_t deadline = game->Frame() + 1200 * engine::kStepsPerSecond;
    size_t checkedAt = 0;
    while (Match().gameState != GAME_STATE_FINISH) {
      ASSERT_LT(game->Frame(), deadline);
      random.Next(2) ? game->Tap(anywhere())
                     : game->Drag(anywhere(), anywhere(), random.Next(1, 6));
      game->Step(random.Next(6));
      // The pause button is in view and the cancel button is not: the player is to move and has no
      // card raised.
      const bool turnStarts = !Match().pauseButton->outside && Match().selectCancelButton->outside;
      // Checks once for each hand size. The first turn exchanges 0 for 8 and checks; further
      // passes with 8 cards skip it until a card is gone. The exchange happens only when a turn
      // starts, because `&&` stops before it otherwise.
      if (turnStarts && std::exchange(checkedAt, Hand().size()) != Hand().size()) {
        // The finger may just have set something moving, and the positions are only meaningful
        // once it has settled.
        game->Wait(1.5f);
        ExpectEachCardInOnePlace();
        ExpectCardsAtRest();
      }
    }
    AwaitResult();
    ASSERT_TRUE(bot.PlayOn());
  }
}

// Eight seeds cover the four combinations of the two low bits twice, for both tests above.
INSTANTIATE_TEST_SUITE_P(Match, SeededRounds, testing::Range(0, 8));

TEST_F(MatchFlow, TheFirstGameCostsALifeDealsFiveBrightsAndIsDealtAgainWhenCutShort) {
  LaunchToTitle();
  const int lives = Lives();
  EnterMatch();
  game->Wait(0.6f);
  Shot("flow_deal");
  EXPECT_EQ(Lives(), lives - 1);
  EXPECT_EQ(Opponent(), "アキラLv.1");
  EXPECT_EQ(Journal(), "INIT 0 0");
  // A copy, because the game is about to be reopened and the same deck must come back.
  const std::vector<int> deck = Stored().deckCardIndexs;

  Reopen();
  AwaitTurn();
  Shot("flow_first_turn");
  EXPECT_EQ(Lives(), lives - 1);
  // Cards are dealt from the back of the list, four to the opponent first: 47 to 44 are his and
  // 43, which is 48 - 5, is the player's first.
  EXPECT_EQ(Hand().front().index(), deck[48 - 5]);
  EXPECT_EQ(game::Count(Hand(), [](KkCard c) { return c.cardType() == KkCard::CARD_TYPE_KOU; }), 5);
}

TEST_F(MatchFlow, ClosingDuringTheOpponentsDrawCostsNoSecondLife) {
  SitOnline({.state = GAME_STATE_INIT});
  // Catches the moment when the start is already in the journal but the opponent is still being
  // drawn. The lives are read after that, so a second charge on reopening would show.
  ASSERT_TRUE(game->WaitUntil([] { return Match().playerInfoEnemy->outside->outside; }));
  EXPECT_EQ(Journal(), "START 0 0");
  const int lives = Lives();
  Reopen();
  AwaitTurn();
  EXPECT_EQ(Lives(), lives);
}

TEST_F(MatchFlow, WithoutALifeNoRoundStarts) {
  Sit({.state = GAME_STATE_INIT});
  game->WaitForText("タイトルに戻ります");
  Shot("flow_error");
  game->Press("OnInputButtonErrorSupport");
  // The support mail is opened as an address, so the text has to be looked for in its escaped
  // form.
  EXPECT_THAT(game->TakeEvents().back().name, testing::HasSubstr(base::UrlEscape("ERROR:G-")));
  // A refused start must leave nothing half done: full deck, unchanged state and empty journal.
  EXPECT_EQ(Match().deckCardViewer->cards.size(), 48u);
  EXPECT_EQ(Stored().gameState, GAME_STATE_INIT);
  EXPECT_EQ(Journal(), "");
  game->Press("OnInputButtonErrorDirlogBack");
  game->WaitForScene("Title");
}

TEST_F(MatchFlow, ClosingAtAnyMomentOfARoundResumesTheLastTurn) {
  Sit({.state = GAME_STATE_DEAL_START, .streak = 7});
  AwaitTurn();
  // Each pass plays one turn further and closes the game there; the loop ends when a pass reaches
  // the result without being interrupted.
  for (int turn = 0; Stored().gameState != GAME_STATE_FINISH; ++turn) {
    // A type of its own, so that the `catch` below takes this planned interruption and no other
    // exception.
    struct Closed {};
    int turns = 0;
    support::PlayerBot bot(*game, turn);
    // Calling koikoi whenever asked keeps a yaku of the player from ending the round early.
    bot.koikoiPercent = 100;
    // Lets the first turn be played and throws at the start of the second, which unwinds out of
    // `PlayRound` with the table waiting for the player.
    bot.onTurn = [&turns] {
      if (turns++ > 0) throw Closed{};
    };
    try {
      bot.PlayRound();
    } catch (Closed) {
      // Noted before the drag that follows, since the resume has to return to the start of this
      // turn.
      const Cards hand = Hand(), taken = Taken(), lost = Taken(PLAYER_TYPE_ENEMY);
      const auto slots = Match().fieldCardViewer->GetFieldEmptySaveData();
      const std::string opponent = Opponent();
      const int calls = Match().koikoiNum;
      // A play that has been begun is forgotten.
      game->Drag(PointOn(hand[0]), PointOn(hand[0]) + engine::Vec2{0, 150});
      // Closes at a different moment of the movement each time: at once on turn 0, after 24 steps
      // on turn 3.
      game->Step(turn * 8);

      Reopen();
      AwaitTurn();
      ExpectEachCardInOnePlace();
      EXPECT_EQ(std::tuple(Hand(), Taken(), Taken(PLAYER_TYPE_ENEMY)),
                std::tuple(hand, taken, lost));
      EXPECT_EQ(Match().fieldCardViewer->GetFieldEmptySaveData(), slots);
      EXPECT_EQ(std::pair(Opponent(), Match().koikoiNum), std::pair(opponent, calls));
    }
  }
  // The result is reopened as well: it must show the same points again without booking the round
  // again.
  const int total = Match().resultViewer->totalPoint;
  Reopen();
  AwaitResult();
  EXPECT_EQ(Match().resultViewer->totalPoint, total);
  EXPECT_EQ(Statistic(data::KkRecordData::PLAY_NUM), 1) << "a result shown twice counts once";
}

TEST_F(MatchFlow, TheMenuHoldsTheTableSwitchesSoundAndQuits) {
  SitOnline({.hand = {MATU_TURU}, .enemyHand = {UME_UGUISU}, .field = {MATU_KASU_1}, .streak = 2});
  AwaitTurn();
  Tap(MATU_TURU);
  game->PressKey(driver::Key::Back);
  PressMenuRow("役一覧");
  game->Wait(0.5f);
  Shot("flow_yaku_list");
  // The raised card's button is covered while the list is open, and works again after closing, so
  // the card has stayed raised.
  EXPECT_FALSE(game->CanPress("OnButtonSelectTakeOut"));
  game->Press("YakuListClose");
  EXPECT_TRUE(game->CanPress("OnButtonSelectTakeOut"));

  game->WaitAndPress("OnButtonPause");
  game->WaitAndPress("BGMOff");
  game->Press("SEOff");
  game->Wait(0.5f);
  Shot("flow_menu");
  // Reads the options back from storage, so the switches are proven to be saved and not merely set
  // in memory.
  Records().optionData().OnLoad();
  EXPECT_FALSE(Records().optionData().IsOn(Option::SOUND_BGM) ||
               Records().optionData().IsOn(Option::SOUND_SE));
  // Empties the recorded events, so that only the music started by the next press is counted.
  game->TakeEvents();
  game->Press("BGMOn");
  EXPECT_EQ(Heard("bgm_game"), 1);

  game->Press("中断");
  Shot("flow_quit");
  game->WaitAndPress("OnButtonPauseCancel");
  // Cancelling has to give the table its input back.
  EXPECT_TRUE(Match().inputMnanager->execFlg);
  PressMenuRow("中断");
  game->WaitAndPress("OnButtonPauseOk");
  game->WaitForScene("Title");
  EnterMatch();
  AwaitTurn();
  EXPECT_EQ(Hand(), Cards{MATU_TURU});
  EXPECT_EQ(game->TextOf("VictoryChain/Number"), "2");
}

TEST_F(MatchFlow, TheFirstPlayOnKeepsTheOpponentAndTheSecondDrawsAnother) {
  TurnOff(Option::GACHA);
  Sit(Won(kOnePoint, 7));
  AwaitResult();
  Shot("flow_win");
  game->Press("OnButtonFieldCheck");
  Shot("flow_field_check");
  EXPECT_FALSE(game->CanPress("OnButtonRetry"));
  // The second press brings the result back; until then its buttons are out of reach.
  game->Press("OnButtonFieldCheck");
  game->Press("OnButtonRetry");
  EXPECT_EQ(Journal(), "WIN 1 8, _CONTINUE 1 8");
  AwaitTurn();
  EXPECT_EQ(Opponent(), "ユウスケLv.8");
  EXPECT_EQ(game->TextOf("VictoryChain/Number"), "8");

  support::PlayerBot bot(*game, 1);
  bot.greedy = true;
  // With koikoi never called, the bot takes its first win. A lost round is retried and keeps the
  // streak at 8, so the loop goes on until a win moves it.
  bot.koikoiPercent = 0;
  while (Stored().victoryChainNum == 8) bot.PlayRound(), bot.PlayOn();
  AwaitTurn();
  // The opponent of streak 7 also serves for 8; from 9 on a stronger one appears.
  EXPECT_THAT(Opponent(), EndsWith("Lv.10"));
  EXPECT_EQ(Stored().playerInfoLevel, data::NORMAL);
}

TEST_F(MatchFlow, AWinIsBookedOnTheWayToTheTitleAndItsStreakCostsNoLife) {
  SitOnline(Won(kOnePoint, 8));
  const int lives = Lives();
  game->WaitAndPress("OnButtonTitleRankC");
  EXPECT_EQ(Journal(), "WIN 1 9, _CONTINUE 1 9");
  game->WaitForScene("Title");
  // The win was booked on the way to the title, so reopening must go on with the next round and
  // not show the old result.
  Reopen();
  AwaitTurn();
  EXPECT_THAT(Opponent(), EndsWith("Lv.10"));
  EXPECT_EQ(Statistic(data::KkRecordData::WIN_NUM), 1);
  EXPECT_EQ(Lives(), lives);
}

TEST_F(MatchFlow, ARetryKeepsStreakAndOpponentAndHelpsOnlyACautiousPlayer) {
  for (int calls : {0, 1}) {
    Sit(Lost(7, calls));
    AwaitResult();
    Shot("flow_lose");
    game->Press("OnButtonLoseRetry");
    // A reference to the live store: the same name shows the entry after the press and its absence
    // once the deal has used it.
    const auto& handOver = data::KkFlashData::instance().kvs;
    EXPECT_EQ(handOver.contains("DEAL_GAME_RETRY"), calls == 0);
    EXPECT_THAT(Journal(), EndsWith("LOSE 5 7, RETRY 5 7"));
    AwaitTurn();
    EXPECT_FALSE(handOver.contains("DEAL_GAME_RETRY"));
    EXPECT_EQ(Opponent(), "ユウスケLv.8");
    EXPECT_EQ(Stored().koikoiNum, 0);
    // The help is the sake cup in the new hand, given only if koikoi was not called in the lost
    // round.
    if (calls == 0) EXPECT_TRUE(game::Holds(Hand(), KIKU_SAKADUKI));
  }
}

TEST_F(MatchFlow, AnAcceptedLossCannotBeRetriedDuringTheCountDown) {
  SitOnline(Lost(23));
  AwaitResult();
  game->Press("OnButtonLoseTitle");
  game->Wait(0.3f);
  // Sends the message straight to the scene, past the check whether the button can be reached, as
  // a press arriving late would.
  Match().GetNode().Send("OnButtonLoseRetry");
  // Giving up books the loss with streak 0, where a retry would have kept 23; no RETRY entry may
  // follow.
  EXPECT_EQ(Journal(), "LOSE 5 0");
  game->WaitForScene("Transition");
  // Reads the saved state, because what counts is how the next game would begin.
  Stored().OnLoad();
  EXPECT_EQ(std::pair(Stored().gameState, Stored().victoryChainNum), std::pair(GAME_STATE_INIT, 0));
}

TEST_F(MatchFlow, AGoodTenthWinBringsTwoPresentsEvenAcrossAClose) {
  SitOnline(Won(kFivePoints, 9));
  game->WaitAndPress("OnButtonGacha");
  game->WaitAndPress("OnButtonPresentTouch");
  EXPECT_EQ(Pictures(data::ArtRank::RANK_B, data::CollectionType::NORMAL), 1);
  ASSERT_TRUE(game->WaitUntil([this] { return game->CanPress("OnButtonVictoryChain"); }));
  Shot("flow_present");

  // Closes between the two presents: the first is already in the collection, and the second must
  // still be offered.
  Reopen();
  game->WaitAndPress("OnButtonPresentTouch");
  EXPECT_EQ(Pictures(data::ArtRank::RANK_B, data::CollectionType::CHAIN), 1);
  // The next round is stored as soon as the second present is opened, so closing from here on
  // cannot grant it twice.
  EXPECT_EQ(std::pair(Stored().gameState, Stored().victoryChainNum),
            std::pair(GAME_STATE_DEAL_START, 10));
  const std::string text =
      base::UrlEscape("10連勝達成！【ハイクオリティコルカアプリ「コルカ NAVELO」】https://");
  for (const auto& [button, path] :
       {std::pair("OnButtonLine", "/R/msg/text/"), {"OnButtonTwitter", "/intent/tweet?text="}}) {
    game->WaitAndPress(button);
    EXPECT_THAT(game->TakeEvents(), testing::Contains(testing::Field(
                                        &driver::Event::name, testing::HasSubstr(path + text))));
  }
  Shot("flow_share");
  game->Press("OnButtonTubuyakiCancel");
  game->WaitAndPress("OnButtonGame");
  game->WaitForScene("Transition");
  game->WaitForScene("Game");
  AwaitTurn();
  EXPECT_THAT(Opponent(), EndsWith("Lv.11"));
}

TEST_F(MatchFlow, AStreakIsPlayedThroughItsPresentsWithoutALife) {
  SitOnline(Won(kFivePoints, 9));
  const int lives = Lives();
  support::PlayerBot bot(*game, 2);
  bot.greedy = true;
  bot.koikoiPercent = 0;
  bot.onTurn = ExpectEachCardInOnePlace;
  for (int round = 0; round < 4; ++round) {
    bot.PlayRound();
    ASSERT_TRUE(bot.PlayOn());
  }
  // Starts from 9 and counts only wins, as lost rounds are retried without losing the streak. The
  // first of the four rounds is the won table itself.
  EXPECT_EQ(Stored().victoryChainNum, 9 + Statistic(data::KkRecordData::WIN_NUM));
  EXPECT_EQ(Statistic(data::KkRecordData::PLAY_NUM), 4);
  EXPECT_EQ(Pictures(data::ArtRank::RANK_B, data::CollectionType::CHAIN), 1);
  EXPECT_EQ(Lives(), lives);
}

TEST_F(MatchFlow, APoorTenthWinGoesStraightToTheStreakPresent) {
  TurnOff(Option::TUBUYAKI);
  SitOnline(Won(kOnePoint, 9));
  game->WaitAndPress("OnButtonGacha");
  // One point earns no present for the win, so the stored state moves directly to the one for the
  // streak.
  EXPECT_EQ(Stored().gameState, GAME_STATE_VICTORY_CHAIN);
  game->WaitAndPress("OnButtonPresentTouch");
  EXPECT_EQ(Journal(), "WIN 1 10, WIN 1 10");
  ASSERT_TRUE(game->WaitUntil([this] { return game->CanPress("OnButtonCollection"); }));
  // Gives the share buttons time to come in; without the wait their absence would prove nothing.
  game->Wait(1);
  EXPECT_FALSE(game->CanPress("OnButtonLine"));

  // The collection hands the picture back, and the scene then shows nothing else.
  game->Press("OnButtonCollection");
  const auto art = data::KkFlashData::instance().GetKeyValue<data::ArtPtr>("COLLECTION_2_PRESENT");
  ASSERT_TRUE(art);
  game->WaitForScene("Collection");
  EnterMatch();
  game->WaitForText((*art)->artTitle);
  // Returning from the collection must show the picture without dealing a new round behind it.
  EXPECT_TRUE(Match().deckCardViewer->cards.empty());
  game->WaitAndPress("OnButtonTitle");
  game->WaitForScene("Title");
  EXPECT_EQ(Stored().victoryChainNum, 10);
}

}  // namespace
