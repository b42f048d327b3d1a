#pragma once

/// The match's vocabulary as far as records store it, so the values are part of the saved format.
/// The match's classes alias these: `using GameState = data::GameState; using enum
/// data::GameState;`.
namespace data {

enum GameState : int {
  GAME_STATE_INIT,        // no round under way: the next one is a new game
  GAME_STATE_DEAL_START,  // a round of a running streak is due
  GAME_STATE_DEAL_WAIT,   // shuffled, but not yet dealt to the end
  GAME_STATE_FIRST_ACTION,
  GAME_STATE_FIRST_ACTION_ANIME,
  GAME_STATE_SECOND_ACTION,  // the turn's deck card has been turned
  GAME_STATE_SECOND_ACTION_ANIME,
  GAME_STATE_FINISH,         // the result is not yet dealt with
  GAME_STATE_VICTORY_CHAIN,  // the present for a tenth win is due
};

enum PlayerType : int { PLAYER_TYPE_SELF, PLAYER_TYPE_ENEMY };

enum PlayerLevel : int { EASY_1, EASY_2, NORMAL, HARD };

enum Month : int { _1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12 };

enum WinningHandType : int {
  GO_KOU,
  SHI_KOU,
  AME_SHI_KOU,
  SAN_KOU,
  INO_SHIKA_CHOU,
  AKA_AO_TAN,
  AKA_TAN,
  AO_TAN,
  TANE,
  TAN,
  KASU,
  HANA_MI,
  TUKI_MI,
  TUKI_FUDA,
  KUTTUKI,
  TE_SHI,
};

inline constexpr int kWinningHandTypeCount = TE_SHI + 1;
inline constexpr int kMonthCount = 12;
inline constexpr int kCardsPerMonth = 4;
/// A card's index is its month times four plus its place in the month.
inline constexpr int kCardCount = kMonthCount * kCardsPerMonth;
/// Brights, animals, ribbons and chaff.
inline constexpr int kCardKindCount = 4;
inline constexpr int kFieldSlotCount = 17;
/// How many names an opponent can have, by gender.
inline constexpr int kOpponentNameCounts[] = {17, 15};

}  // namespace data
