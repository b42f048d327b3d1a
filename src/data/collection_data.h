#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "data/art.h"
#include "data/uploaded_record.h"

namespace data {

/// The pictures that the player owns.
class KkCollectionData final : public UploadedRecord {
 public:
  /// From art id to owned copies.
  using Counts = base::OrderedMap<std::string, int>;

  Counts GetHasNums(CollectionType cType) const { return CountsOf(cType); }
  /// The copies owned of a rank, and the distinct pictures among them.
  int GetHasRankNum(ArtRank rank, CollectionType collectionType) const;
  int GetHasRankTypeNum(ArtRank rank, CollectionType collectionType) const;
  int GetHasDataNum(const std::string& artId) const;
  int64_t GetTotalPrice() const { return priceTotal; }
  /// Won and not yet looked at.
  bool IsNew(const std::string& artId) const;

  /// Neither saves. No picture, or one that the catalogue does not list, changes nothing.
  void AddHasData(const ArtPtr& artData);
  void SetHasData(const ArtPtr& artData, int num);
  /// Saves when the picture was new.
  void RemoveNewList(const std::string& artId);
  /// Sets every count to 0 and keeps the ids, so that the server can be told. Does not save.
  void OnZeroClear();

  void OnSetDefault() override;
  void OnRead(base::ByteReader& reader, const std::string& readVersion) override;
  void OnWrite(base::ByteWriter& writer) const override;

 private:
  friend class KkDataManager;
  KkCollectionData();

  const Counts& CountsOf(CollectionType type) const;
  /// Null for a picture that belongs to neither collection.
  Counts* CountsFor(const ArtPtr& art);

  Counts hasNums2021;
  std::vector<std::string> newList2021;
  int64_t priceTotal = 0;
  Counts hasChainNums2021;
};

/// A stored list of gift ids.
class KkCollectionGiftData final : public LocalRecord {
 public:
  const std::vector<std::string>& GetList() const { return giftIds; }
  /// Appends and saves.
  void AddList(std::string id);
  /// Empties the list and saves, unless it is empty.
  void GetGift();

  void OnSetDefault() override { giftIds.clear(); }
  void OnRead(base::ByteReader& reader, const std::string& readVersion) override;
  void OnWrite(base::ByteWriter& writer) const override;

 private:
  friend class KkDataManager;
  KkCollectionGiftData();

  std::vector<std::string> giftIds;
};

}  // namespace data
