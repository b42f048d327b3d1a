#pragma once

#include <array>

#include "game/card_data.h"

namespace table {

/// Carries the ends of card movements from the views to the match. A counter event joins many
/// movements: it is raised when the last one that was announced has ended.
class GameEventManager {
 public:
  class GameEventListener {
   public:
    virtual void OnGameEventInputExecFlg(bool execFlg) = 0;
    virtual void OnGameEventAllCard2Deck() = 0;
    /// Every card that was sent to the deck has landed.
    virtual void OnGameEventDeal() = 0;
    /// The played hand card has come to rest.
    virtual void OnGameEventOpenDeckStart() = 0;
    /// The deck's top card lies face up.
    virtual void OnGameEventOpenDeckEnd(game::CardData& card) = 0;
    /// The played deck card has come to rest.
    virtual void OnGameEventGetFieldGetCard() = 0;
    /// Every movement of the turn has ended.
    virtual void OnGameEventCheckWiningHand() = 0;
    virtual void OnGameEventNextPlayer() = 0;

   protected:
    ~GameEventListener() = default;
  };

  enum GameEventCounterEvent : int {
    EVENT_COUNTER_WINNING_HAND_CHECK,
    EVENT_COUNTER_GET_FIELD_GET_CARD,
    EVENT_COUNTER_DECK_DEAL,
  };

  GameEventManager();
  static GameEventManager& instance();
  /// Leaves the relay as new, without listener or counts.
  static void DestroyInstance();

  /// Forgets the movements that an earlier scene left unfinished. A match starts with this.
  void ResetCounters() { counts = {}; }
  void EventCounterAdd(GameEventCounterEvent e) { ++counts[e]; }
  /// Ignored when nothing is pending.
  void EventCounterSub(GameEventCounterEvent e);

  void EventAllCard2Deck();
  void EventDeal();
  void EventDeckOpenStart();
  /// Forwarded at once, whatever the delay.
  void EventDeckOpenEnd(game::CardData& card, float delay);
  void EventGetFieldGetCard();
  void EventWinningHandCheck();

  /// Cleared by every scene change. Without one, events are dropped.
  GameEventListener* listener = nullptr;

 private:
  using CounterEvent = void (GameEventManager::*)();
  static constexpr std::array<CounterEvent, 3> counterEventList = {
      &GameEventManager::EventWinningHandCheck, &GameEventManager::EventGetFieldGetCard,
      &GameEventManager::EventDeal};

  std::array<int, counterEventList.size()> counts{};
};

}  // namespace table
