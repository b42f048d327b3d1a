#pragma once

#include "device/games_service.h"

namespace desktop {

/// A games service for one player: signing in always succeeds, and each board keeps its best score
/// in a file of the data folder.
class LocalGamesService : public device::GamesService {
 public:
  void Activate(bool /*debugLog*/) override {}
  bool IsAuthenticated() const override { return signedIn; }
  void Authenticate(Callback onEnd) override;
  void ReportScore(int64_t score, const std::string& boardId, Callback onEnd) override;
  void ShowLeaderboards() override;

 private:
  bool signedIn = false;
};

}  // namespace desktop
