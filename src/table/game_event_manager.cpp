/*
 * Passes events on to a single listener, either directly or through counters. A counter's event is
 * looked up in counterEventList by the enum's value, so the two must keep the same order.
 */
#include "table/game_event_manager.h"

#include "app/transition_controller.h"
#include "engine/runtime.h"

namespace table {

GameEventManager::GameEventManager() {
  app::TransitionController::onLeaveScene() = [this] { listener = nullptr; };
}

GameEventManager& GameEventManager::instance() { return engine::Singleton<GameEventManager>(); }

void GameEventManager::DestroyInstance() {
  instance().listener = nullptr;
  instance().ResetCounters();
}

void GameEventManager::EventCounterSub(GameEventCounterEvent e) {
  if (counts[e] <= 0) return;
  // The count is already 0 when the event is raised, so the listener may announce new movements
  // from inside it. After two adds, the first call leaves 1 and stays silent, and the second
  // raises the event.
  if (--counts[e] == 0) (this->*counterEventList[e])();
}

void GameEventManager::EventAllCard2Deck() {
  if (listener) listener->OnGameEventAllCard2Deck();
}

void GameEventManager::EventDeal() {
  if (listener) listener->OnGameEventDeal();
}

void GameEventManager::EventDeckOpenStart() {
  if (listener) listener->OnGameEventOpenDeckStart();
}

void GameEventManager::EventDeckOpenEnd(game::CardData& card, float /*delay*/) {
  if (listener) listener->OnGameEventOpenDeckEnd(card);
}

void GameEventManager::EventGetFieldGetCard() {
  if (listener) listener->OnGameEventGetFieldGetCard();
}

void GameEventManager::EventWinningHandCheck() {
  if (listener) listener->OnGameEventCheckWiningHand();
}

}  // namespace table
