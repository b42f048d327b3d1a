/*
 * Tracks owned copies per picture in two tables, one for the normal and one for the streak
 * collection, along with the new pictures and the total price. SetHasData keeps the total in step
 * with the counts; AddHasData builds on it and marks first wins. The catalogue decides which table
 * a picture belongs to, so it must be filled before pictures are added. Gift ids form a separate
 * record.
 */
#include "data/collection_data.h"

#include <algorithm>

#include "data/constants.h"
#include "data/record_io.h"
#include "data/server_art_data.h"

namespace data {
namespace {

constexpr char kLastVersionWithoutFlag[] = "0.11";

// The format puts an unused text before every id.
void WriteArtId(base::ByteWriter& writer, const std::string& artId) {
  writer.WriteText("");
  writer.WriteText(artId);
}

std::string ReadArtId(base::ByteReader& reader) {
  reader.ReadText();
  return reader.ReadText();
}

}  // namespace

KkCollectionData::KkCollectionData()
    : UploadedRecord(KkConstants::SAVE_DATA_COLLECTION_LABEL,
                     KkConstants::SAVE_DATA_COLLECTION_VERSION) {}

const KkCollectionData::Counts& KkCollectionData::CountsOf(CollectionType type) const {
  return type == CollectionType::NORMAL ? hasNums2021 : hasChainNums2021;
}

KkCollectionData::Counts* KkCollectionData::CountsFor(const ArtPtr& art) {
  const ArtGroupPtr group = art ? ServerArtData::instance().GetArtGroupData(art->artId) : nullptr;
  if (!group) return nullptr;
  return group->collectionType == CollectionType::CHAIN ? &hasChainNums2021 : &hasNums2021;
}

int KkCollectionData::GetHasRankNum(ArtRank rank, CollectionType collectionType) const {
  int copies = 0;
  // Walks the catalogue's ids rather than the owned ones, so copies of a picture that it does not
  // list are left out.
  for (const std::string& artId : ServerArtData::instance().GetArtIdList(collectionType, rank)) {
    copies = SaturatingAdd(copies, CountsOf(collectionType).ValueOr(artId));
  }
  return copies;
}

int KkCollectionData::GetHasRankTypeNum(ArtRank rank, CollectionType collectionType) const {
  const ServerArtData& catalogue = ServerArtData::instance();
  int pictures = 0;
  for (const auto& [artId, count] : CountsOf(collectionType)) {
    // OnZeroClear leaves ids with a count of 0, so being in the table is not enough. The true or
    // false result adds 1 or 0.
    pictures += count > 0 && catalogue.IsArtIdInTargetRank(artId, collectionType, rank);
  }
  return pictures;
}

int KkCollectionData::GetHasDataNum(const std::string& artId) const {
  return hasNums2021.ValueOr(artId, hasChainNums2021.ValueOr(artId));
}

bool KkCollectionData::IsNew(const std::string& artId) const {
  return std::ranges::find(newList2021, artId) != newList2021.end();
}

void KkCollectionData::AddHasData(const ArtPtr& artData) {
  const Counts* counts = CountsFor(artData);
  if (!counts) return;
  // This must come before SetHasData, which creates the entry. An id kept at 0 by OnZeroClear is
  // still in the table and is not marked as new again.
  if (!counts->contains(artData->artId)) newList2021.push_back(artData->artId);
  SetHasData(artData, SaturatingAdd(counts->ValueOr(artData->artId), 1));
}

void KkCollectionData::SetHasData(const ArtPtr& artData, int num) {
  Counts* counts = CountsFor(artData);
  if (!counts) return;
  int& count = (*counts)[artData->artId];
  // Needs the old count, so it comes before the assignment. At a price of 500, going from 2 copies
  // to 5 adds 1500, and going from 5 to 0 takes 2500 off. Widening num first makes the product 64
  // bits wide.
  priceTotal = SaturatingAdd(priceTotal, artData->price * (int64_t{num} - count));
  count = num;
  m_updateFlg = true;
}

void KkCollectionData::RemoveNewList(const std::string& artId) {
  if (std::erase(newList2021, artId) > 0) OnSave();
}

void KkCollectionData::OnZeroClear() {
  for (Counts* counts : {&hasNums2021, &hasChainNums2021}) {
    for (auto& [artId, count] : *counts) count = 0;
  }
  newList2021.clear();
  priceTotal = 0;
  m_updateFlg = false;
}

void KkCollectionData::OnSetDefault() {
  hasNums2021.clear();
  hasChainNums2021.clear();
  // With both tables empty, this resets just the list, the total and the flag.
  OnZeroClear();
}

void KkCollectionData::OnRead(base::ByteReader& reader, const std::string& readVersion) {
  OnSetDefault();
  Utility::readDictionary(reader, hasNums2021, ReadArtId, ReadInt<int>);
  Utility::readList(reader, newList2021, ReadArtId);
  priceTotal = reader.ReadInt64();
  ReadTail([&] {
    const double stored = VersionNumber(readVersion);
    // By stored version: 0.21 has the streak counts and the flag, 0.19 has the flag directly after
    // the total, and 0.11 has neither. What is missing keeps the default set above.
    if (stored > VersionNumber(KkConstants::SAVE_DATA_COLLECTION_VERSION_CHAIN_PREV)) {
      Utility::readDictionary(reader, hasChainNums2021, ReadArtId, ReadInt<int>);
    }
    if (stored > VersionNumber(kLastVersionWithoutFlag)) m_updateFlg = reader.ReadFlag();
  });
}

void KkCollectionData::OnWrite(base::ByteWriter& writer) const {
  Utility::writeDictionary(writer, hasNums2021, WriteArtId, WriteInt);
  Utility::writeList(writer, newList2021, WriteArtId);
  writer.WriteInt64(priceTotal);
  // The streak counts follow the older fields, so records of old and new versions begin alike and
  // OnRead can share its first steps.
  Utility::writeDictionary(writer, hasChainNums2021, WriteArtId, WriteInt);
  writer.WriteFlag(m_updateFlg);
}

KkCollectionGiftData::KkCollectionGiftData()
    : LocalRecord(KkConstants::SAVE_DATA_COLLECTION_GIFT_LABEL,
                  KkConstants::SAVE_DATA_COLLECTION_GIFT_VERSION) {}

void KkCollectionGiftData::AddList(std::string id) {
  giftIds.push_back(std::move(id));
  OnSave();
}

void KkCollectionGiftData::GetGift() {
  if (giftIds.empty()) return;
  giftIds.clear();
  OnSave();
}

void KkCollectionGiftData::OnRead(base::ByteReader& reader, const std::string&) {
  Utility::readList(reader, giftIds, &base::ByteReader::ReadText);
}

void KkCollectionGiftData::OnWrite(base::ByteWriter& writer) const {
  Utility::writeList(writer, giftIds, &base::ByteWriter::WriteText);
}

}  // namespace data
