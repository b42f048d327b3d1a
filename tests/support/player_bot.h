#pragma once

#include <functional>

#include "base/random.h"
#include "driver/driver.h"
#include "scenes/match/game_controller.h"

namespace support {

/// The controller of the "Game" scene, which must be the active one.
scenes::GameController& Match();
/// The object that shows a card on the table.
game::CardData& CardObject(game::KkCard card);
/// A point at which a finger meets the card or slot marker; none when it is covered or untouchable.
std::optional<engine::Vec2> TouchPoint(const game::CardData& card);

/// Plays the "Game" scene by touch, as a person without a plan would: any card, played in any of
/// the four ways, with some fidgeting between. It reads the table but changes it only through the
/// driver.
class PlayerBot {
 public:
  PlayerBot(driver::Driver& game, uint32_t seed) : game(game), random(seed) {}

  /// Whether the table waits for the player, and one step of play when it does.
  static bool IsAwaited();
  void Decide();
  /// Returns when the round's result offers its buttons; throws `driver::Refusal` if it never does.
  void PlayRound();
  /// From a result to the next round, by way of any present. False after a loss that ends the
  /// streak, with the result still showing.
  bool PlayOn();

  /// Runs whenever the turn has come to the player.
  std::function<void()> onTurn;
  int koikoiPercent = 50;
  /// Takes a card whenever it can.
  bool greedy = false;

 private:
  void PlayHandCard();
  void Fidget();
  game::CardData& AnyOf(const game::CardList& cards);
  /// Somewhere that the raised or turned card may go.
  engine::Vec2 AnyTarget(const game::CardData& card);

  driver::Driver& game;
  base::Random random;
};

}  // namespace support
