#pragma once

#include "base/ordered_map.h"
#include "data/art.h"
#include "data/data_manager.h"

namespace data {

/// How far each collection is unlocked. The window of a collection and rank is the number of its
/// leading groups whose pictures can be won and whose packs are downloaded.
class KkAssetBundleData final : public LocalRecord {
 public:
  using Windows = base::OrderedMap<ArtRank, int>;

  /// 1 for the ranks C and D, which store none.
  int Window(CollectionType type, ArtRank rank) const;
  /// Does not save.
  void SetWindow(CollectionType type, ArtRank rank, int window);

  /// Whether a window should grow. If so, all six proposed windows are handed over under
  /// "REDOWNLOAD_INDEX_LIST"; the download stores them once it has their packs.
  bool CheckCollectionDownload() const;
  /// Grows a window, up to `indexMax`, for as long as `hasNum` pictures are 80% of those within it.
  static int ClacCollectionIndex(CollectionType type, ArtRank rank, int indexMax, int nowIndex,
                                 int hasNum);

  void OnSetDefault() override;
  void OnRead(base::ByteReader& reader, const std::string& readVersion) override;
  void OnWrite(base::ByteWriter& writer) const override;

  /// Asks the next download to empty the pack cache first.
  bool clearCache = true;
  /// Of the normal and of the streak collection. Both always hold the ranks S, A and B.
  Windows rankPrizeIndex;
  Windows rankChainIndex;

 private:
  friend class KkDataManager;
  KkAssetBundleData();
};

}  // namespace data
