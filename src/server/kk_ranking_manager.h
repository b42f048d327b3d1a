#pragma once

#include <cstdint>

#include "engine/component.h"

namespace server {

/// Signs in to the games service, posts the player's three scores and opens the leaderboards.
class KkRankingManager final : public engine::Component {
 public:
  static KkRankingManager& instance();

  void Init();
  bool Authenticated() const;
  /// Ends when the sign-in has, whether it succeeded or not.
  engine::Routine Authenticate();

  /// Posts what the records hold, unless the player has turned the leaderboards off.
  void SendScore();
  void PostGetTotalRyoScore(int64_t score);
  void PostGetTotalMonScore(int score);
  void PostVictoryChainScore(int score);

  void ShowRanking() { ShowRankingPlatform(); }
  void ShowRankingPlatform();

  bool processingAuth = false;
};

}  // namespace server
