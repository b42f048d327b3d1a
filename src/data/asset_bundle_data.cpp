/*
 * Keeps the unlock windows and works out when they may grow. CheckCollectionDownload combines the
 * catalogue's group counts with the player's distinct pictures, lets ClacCollectionIndex propose a
 * window for each collection and rank, and passes the proposals on while the stored ones stay as
 * they are. OnRead and OnWrite share one field order.
 */
#include "data/asset_bundle_data.h"

#include <algorithm>

#include "data/collection_data.h"
#include "data/constants.h"
#include "data/flash_data.h"
#include "data/record_io.h"
#include "data/server_art_data.h"

namespace data {
namespace {

constexpr int kFirstWindow = 1;
constexpr float kUnlockShare = 0.8f;

void AddMissingRanks(KkAssetBundleData::Windows& windows) {
  for (const ArtRank rank : kPrizeRanks) windows.Add(rank, kFirstWindow);
}

}  // namespace

KkAssetBundleData::KkAssetBundleData()
    : LocalRecord(KkConstants::SAVE_DATA_ASSETBUNDLE_LABEL,
                  KkConstants::SAVE_DATA_ASSETBUNDLE_VERSION) {
  OnSetDefault();
}

int KkAssetBundleData::Window(CollectionType type, ArtRank rank) const {
  return (type == CollectionType::NORMAL ? rankPrizeIndex : rankChainIndex)
      .ValueOr(rank, kFirstWindow);
}

void KkAssetBundleData::SetWindow(CollectionType type, ArtRank rank, int window) {
  (type == CollectionType::NORMAL ? rankPrizeIndex : rankChainIndex)[rank] = window;
}

bool KkAssetBundleData::CheckCollectionDownload() const {
  const KkCollectionData& collection = KkDataManager::instance().collectionData();
  std::vector<int> proposed;
  bool grows = false;
  for (const CollectionType type : kCollectionTypes) {
    for (const ArtRank rank : kPrizeRanks) {
      const auto groups =
          static_cast<int>(ServerArtData::instance().GetArtGroupDataList(type, rank).size());
      // Rank varies fastest, so whoever takes the list must walk kCollectionTypes and kPrizeRanks
      // in the same nesting. Unchanged windows go in too, which keeps the positions fixed.
      proposed.push_back(ClacCollectionIndex(type, rank, groups, Window(type, rank),
                                             collection.GetHasRankTypeNum(rank, type)));
      grows |= proposed.back() > Window(type, rank);
    }
  }
  if (grows) KkFlashData::instance().SetKeyValue(KkFlashData::REDOWNLOAD_INDEX_LIST, proposed);
  return grows;
}

int KkAssetBundleData::ClacCollectionIndex(CollectionType type, ArtRank rank, int indexMax,
                                           int nowIndex, int hasNum) {
  int window = std::max(nowIndex, 0);
  // With 8 pictures owned, window 1 and a total of 10, the share is 0.8, which is enough, so
  // window 2 is tried; a total of 20 there gives 0.4 and the result is 2. A total of 0 is stepped
  // over, which also avoids dividing by it.
  for (; window < indexMax; ++window) {
    const int total = ServerArtData::instance().GetTargetIndexRankTotalNum(type, rank, window);
    if (total > 0 && static_cast<float>(hasNum) / static_cast<float>(total) < kUnlockShare) break;
  }
  return window;
}

void KkAssetBundleData::OnSetDefault() {
  clearCache = true;
  rankPrizeIndex.clear();
  AddMissingRanks(rankPrizeIndex);
  rankChainIndex = rankPrizeIndex;
}

void KkAssetBundleData::OnRead(base::ByteReader& reader, const std::string& readVersion) {
  clearCache = reader.ReadFlag();
  Utility::readDictionary(reader, rankPrizeIndex);
  // Version 0.13 and earlier end after the first map, so the streak windows are not looked for
  // there.
  if (VersionNumber(readVersion) >
      VersionNumber(KkConstants::SAVE_DATA_ASSETBUNDLE_VERSION_CHAIN_PREV)) {
    Utility::readDictionary(reader, rankChainIndex);
  }
  AddMissingRanks(rankPrizeIndex);
  AddMissingRanks(rankChainIndex);
}

void KkAssetBundleData::OnWrite(base::ByteWriter& writer) const {
  writer.WriteFlag(clearCache);
  Utility::writeDictionary(writer, rankPrizeIndex);
  Utility::writeDictionary(writer, rankChainIndex);
}

}  // namespace data
