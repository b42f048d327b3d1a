/*
 * Picks the picture for a present and counts the pictures open to a draw. The asset bundle data
 * gives a window for a type and rank, the number of leading groups in play, and the totals, the
 * pool and the activity test rest on it. A draw narrows the pool by the copies the player owns.
 * The last two methods only compare points with the rank lines.
 */
#include <fmt/core.h>

#include <algorithm>

#include "base/log.h"
#include "data/asset_bundle_data.h"
#include "data/collection_data.h"
#include "data/server_art_data.h"
#include "engine/runtime.h"

namespace data {
namespace {

/// A draw prefers pictures owned fewer times than its border. A beginner gets new pictures only;
/// from so many copies of a rank on, doubles come too.
constexpr int kCopiesForDoubles[] = {5, 10, 10};
constexpr int kBorderForNew = 1;
constexpr int kBorderForDoubles = 9;

void LogCandidates(const std::vector<std::string>& ids) {
  std::string list;
  for (const std::string& id : ids) list += id + ',';
  base::LogDebug("lots cnt:{}\n{}", ids.size(), list);
}

}  // namespace

int ServerArtData::GetActiveArtDataRankNum(CollectionType type, ArtRank rank) const {
  return KkDataManager::instance().assetbundleData().Window(type, rank);
}

std::map<CollectionType, std::map<ArtRank, int>> ServerArtData::GetActiveArtDataRankNum() const {
  std::map<CollectionType, std::map<ArtRank, int>> windows;
  for (const CollectionType type : kCollectionTypes) {
    for (const ArtRank rank : kArtRanks) windows[type][rank] = GetActiveArtDataRankNum(type, rank);
  }
  return windows;
}

std::vector<ArtGroupPtr> ServerArtData::LeadingGroups(CollectionType type, ArtRank rank,
                                                      int count) const {
  std::vector<ArtGroupPtr> groups = GetArtGroupDataList(type, rank);
  // The clamp lets any window fit the list: of 5 groups, a count of 8 keeps 5 and a count of -1
  // keeps none.
  groups.resize(std::clamp(count, 0, static_cast<int>(groups.size())));
  return groups;
}

int ServerArtData::GetTargetIndexRankTotalNum(CollectionType type, ArtRank rank, int n) const {
  int total = 0;
  for (const ArtGroupPtr& group : LeadingGroups(type, rank, n)) total += group->groupMax;
  return total;
}

int ServerArtData::GetTargetRabkActiveArtDataTotalNum(CollectionType type, ArtRank rank) const {
  return GetTargetIndexRankTotalNum(type, rank, GetActiveArtDataRankNum(type, rank));
}

int ServerArtData::GetActiveArtDataTotalNum() const {
  int total = 0;
  for (const CollectionType type : kCollectionTypes) {
    for (const ArtRank rank : kArtRanks) total += GetTargetRabkActiveArtDataTotalNum(type, rank);
  }
  return total;
}

bool ServerArtData::IsActiveArtData(const std::string& groupName) const {
  const ArtGroupPtr group = GetArtGroupDataFromGroupName(groupName);
  // View orders up to the window count as active, so a window of 3 admits 1, 2 and 3. This agrees
  // with LeadingGroups only while the group list is sorted by view order. An unknown group is
  // inactive.
  return group &&
         group->viewOrder <= GetActiveArtDataRankNum(group->collectionType, group->artRank);
}

std::vector<std::string> ServerArtData::GetLotsArtDataIds(CollectionType type, ArtRank rank) const {
  std::vector<std::string> pool;
  for (const ArtGroupPtr& group : LeadingGroups(type, rank, GetActiveArtDataRankNum(type, rank))) {
    std::ranges::move(group->ArtIds(), std::back_inserter(pool));
  }
  return pool;
}

ArtPtr ServerArtData::DrawLotsArtData(CollectionType type, ArtRank rank,
                                      int debForcceBorder) const {
  // This must come before the lookup in kCopiesForDoubles, which has three entries only.
  if (rank < ArtRank::RANK_S || rank > ArtRank::RANK_B) return nullptr;
  const KkCollectionData& collection = KkDataManager::instance().collectionData();
  // Where the table says 5, a player with 4 copies gets border 1, which drops every owned picture.
  // From 5 copies on the border is 9, and a picture drops out once 9 copies of it are owned.
  int border = collection.GetHasRankNum(rank, type) >= kCopiesForDoubles[rank] ? kBorderForDoubles
                                                                               : kBorderForNew;
  if (engine::IsDebugBuild() && debForcceBorder > 0) border = debForcceBorder;

  const std::vector<std::string> pool = GetLotsArtDataIds(type, rank);
  std::vector<std::string> candidates = pool;
  std::erase_if(candidates,
                [&](const std::string& id) { return collection.GetHasDataNum(id) >= border; });
  LogCandidates(candidates);
  // When every picture has reached the border, the whole pool is used again, so a full collection
  // still yields a double.
  if (candidates.empty()) candidates = pool;

  while (!candidates.empty()) {
    const auto drawn =
        candidates.begin() + engine::Random().Next(static_cast<int>(candidates.size()));
    if (ArtPtr art = GetArtData(*drawn)) return art;
    // An id without art data is removed and the draw repeated. Each turn returns or shortens the
    // list, so the loop ends, with nullptr if no candidate has data.
    candidates.erase(drawn);
  }
  return nullptr;
}

ArtRank ServerArtData::GetArtRank(int totalPoint) {
  // The first line reached decides, so the ranks must be tried from the highest line down.
  for (const ArtRank rank : kArtRanks) {
    if (totalPoint >= RANK_LINE_VALUE[rank]) return rank;
  }
  return ArtRank::RANK_D;
}

int ServerArtData::GetNextRankPoint(int point) {
  int missing = 0;
  for (const int line : RANK_LINE_VALUE) {
    if (point < line) missing = line - point;
  }
  return missing;
}

}  // namespace data
