#pragma once

#include "data/game_data.h"
#include "data/option_data.h"
#include "support/journey.h"
#include "support/player_bot.h"

namespace support {

/// A round to resume. Cards that it does not name lie at the bottom of the deck. The opponent plays
/// its hand from the left.
struct Table {
  void Store() const;

  game::Cards hand, enemyHand;
  /// By slot.
  game::Cards field;
  /// The deck from its top.
  game::Cards draws;
  game::Cards taken, enemyTaken;
  data::GameState state = data::GAME_STATE_FIRST_ACTION;
  data::PlayerType winner = data::PLAYER_TYPE_SELF;
  int streak = 0;
  int koikoiNum = 0;
};

/// A journey through the "Game" scene.
class MatchJourney : public Journey {
 protected:
  /// Launches straight into the table, without an account, and lets it come to rest.
  void Sit(const Table& table);
  /// The same after a real start-up, so that there are lives and pictures.
  void SitOnline(const Table& table);
  /// Enters the scene from the one that is showing.
  void EnterMatch();
  /// Closes the game and opens it again in the scene.
  void Reopen();
  /// These two take effect with the next `Sit`. Off is also "fast" and "right".
  void TurnOff(data::KkOptionData::SaveDataType option);
  void SetRule(data::KkRuleData::SaveDataType rule, bool on);

  engine::Vec2 PointOn(game::KkCard card);
  void Tap(game::KkCard card) { game->Tap(PointOn(card)); }
  /// Raises the card and presses the take-out button.
  void Play(game::KkCard card);
  /// Until the table waits for the player's finger.
  void AwaitTurn();
  void AwaitResult();

  static game::Cards Taken(data::PlayerType side = data::PLAYER_TYPE_SELF);
  /// The play history as "WIN 5 1, LOSE 0 0": type, points and streak.
  static std::string Journal();
  /// How many events of that name or kind have left the game since the last call.
  int Heard(std::string_view sound);

 private:
  std::vector<std::function<void()>> preparations;
};

}  // namespace support
