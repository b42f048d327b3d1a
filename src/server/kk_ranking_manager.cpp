/*
 * Passes sign-in, scores and the leaderboard screen on to the games service that the platform
 * provides. `SendScore` gathers up to three numbers from the local records and hands each through
 * its own post method to `Report`. The answer to a report is only logged, so a score that is
 * refused is not sent again until the next call.
 */
#include "server/kk_ranking_manager.h"

#include "base/log.h"
#include "base/settings.h"
#include "data/collection_data.h"
#include "data/flash_data.h"
#include "data/option_data.h"
#include "data/record_data.h"
#include "device/games_service.h"
#include "engine/scenes.h"

namespace server {
namespace {

using data::KkFlashData;
using data::KkRecordData;

device::GamesService& Games() { return engine::Provided<device::GamesService>(); }

std::string_view TextOf(bool value) { return value ? "True" : "False"; }

// The callback holds its own copy of the score, as the answer may come after this has returned.
void Report(int64_t score, const std::string& boardId) {
  Games().ReportScore(score, boardId, [score](bool success) {
    base::LogDebug("report score={} result={}", score, TextOf(success));
  });
}

}  // namespace

KkRankingManager& KkRankingManager::instance() {
  return engine::Service<KkRankingManager>("KkRankingManager");
}

void KkRankingManager::Init() {
  processingAuth = false;
  Games().Activate(engine::IsDebugBuild());
}

bool KkRankingManager::Authenticated() const {
  const bool signedIn = Games().IsAuthenticated();
  base::LogDebug("authenticated={}", TextOf(signedIn));
  return signedIn;
}

engine::Routine KkRankingManager::Authenticate() {
  if (processingAuth || Authenticated()) co_return;
  base::LogDebug("---AuthenticatePlatform:Start");
  // Shared with the callback, so that an answer that comes after this routine has been stopped
  // still has a flag to write to.
  const auto answered = std::make_shared<bool>(false);
  Games().Authenticate([answered](bool success) {
    base::LogDebug("authenticated result={}", TextOf(success));
    *answered = true;
  });
  while (!*answered) co_await engine::NextFrame{};
  processingAuth = false;
}

void KkRankingManager::SendScore() {
  auto& records = data::KkDataManager::instance();
  if (!records.optionData().IsOn(data::KkOptionData::RANKING_LOGIN)) return;
  if (KkFlashData::instance().GetKeyValue<int>(KkFlashData::RANKING_BLOCK_STATE) == 1) return;

  // A total of 0 is not posted. The two counters below are judged by presence instead, so a stored
  // 0 does go out.
  if (const int64_t total = records.collectionData().GetTotalPrice(); total > 0) {
    PostGetTotalRyoScore(total);
  }
  const auto counters = records.recordData().RecordParamData();
  if (counters.contains(KkRecordData::GET_MON)) {
    PostGetTotalMonScore(counters.at(KkRecordData::GET_MON));
  }
  if (counters.contains(KkRecordData::VICTORY_CHAIN_MAX)) {
    PostVictoryChainScore(counters.at(KkRecordData::VICTORY_CHAIN_MAX));
  }
}

void KkRankingManager::PostGetTotalRyoScore(int64_t score) {
  Report(score, engine::Settings().scoreBoardIdGetTotalRyo);
}

void KkRankingManager::PostGetTotalMonScore(int score) {
  Report(score, engine::Settings().scoreBoardIdGetTotalMon);
}

void KkRankingManager::PostVictoryChainScore(int score) {
  Report(score, engine::Settings().scoreBoardIdVictoryChainNum);
}

void KkRankingManager::ShowRankingPlatform() { Games().ShowLeaderboards(); }

}  // namespace server
