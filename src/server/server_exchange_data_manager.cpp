/*
 * Turns the local records into JSON for the game server and writes the server's JSON back over
 * them. The `CreateSendData` functions build a fresh object from the records. The `ReadResponse`
 * functions work in two stages: they first parse the block into local variables, then change and
 * save the record, so an error thrown while parsing leaves the record as it was. Both directions
 * share the key tables, whose positions are the enumeration values, so a table and its enumeration
 * have to change together.
 */
#include "server/server_exchange_data_manager.h"

#include "base/log.h"
#include "base/protocol.h"
#include "data/collection_data.h"
#include "data/general_data.h"
#include "data/heart_data.h"
#include "data/history_data.h"
#include "data/record_data.h"
#include "data/record_io.h"
#include "data/records.h"
#include "data/server_art_data.h"
#include "data/user_life_data.h"

namespace server::ServerExchangeDataManager {
namespace {

using base::MyJsonObject;
using data::KkRecordData;
using CardCounts = data::KkGeneralData::KkRecordGetMonthIndexNum;

constexpr char CK_LIFE_VALUE[] = "value", CK_LIFE_CASE[] = "case";
constexpr char CK_RECOROD_PLAY_NUM[] = "play_num", CK_RECOROD_WIN_NUM[] = "win_num",
               CK_RECOROD_LOSE_NUM[] = "lose_num", CK_RECOROD_GET_MON[] = "get_mon",
               CK_RECOROD_KOIKOI_NUM[] = "koikoi_num", CK_RECOROD_V_C_MAX[] = "v_c_max";
constexpr char CK_RECOROD_RANK_S[] = "rank_s", CK_RECOROD_RANK_A[] = "rank_a",
               CK_RECOROD_RANK_B[] = "rank_b", CK_RECOROD_RANK_C[] = "rank_c";
constexpr char CK_RECOROD_RANK[] = "rank", CK_RECOROD_W_H[] = "w_h", CK_RECORD_CARD[] = "card";
constexpr char CK_HISTORY_ID[] = "id", CK_HISTORY_TYPE[] = "type", CK_HISTORY_DATE[] = "date",
               CK_HISTORY_POINT[] = "point", CK_HISTORY_CHAIN[] = "chain";

// Each in the order of its enumeration.
constexpr std::string_view kCounterKeys[] = {CK_RECOROD_PLAY_NUM,   CK_RECOROD_WIN_NUM,
                                             CK_RECOROD_LOSE_NUM,   CK_RECOROD_GET_MON,
                                             CK_RECOROD_KOIKOI_NUM, CK_RECOROD_V_C_MAX};
constexpr std::string_view kRankKeys[] = {CK_RECOROD_RANK_S, CK_RECOROD_RANK_A, CK_RECOROD_RANK_B,
                                          CK_RECOROD_RANK_C};
// The fixed length makes one key too many a compile error, but one too few would leave an empty
// key at the end.
constexpr std::string_view kHandKeys[data::kWinningHandTypeCount] = {
    "go_kou",  "shi_kou",   "ame_shi_kou", "san_kou", "ino_shika_chou", "aka_ao_tan",
    "aka_tan", "ao_tan",    "tane",        "tan",     "kasu",           "hana_mi",
    "tuki_mi", "tuki_fuda", "kuttuki",     "te_shi"};

using data::Records;

template <class Key, size_t size>
MyJsonObject WriteCounts(const std::string_view (&keys)[size],
                         const base::OrderedMap<Key, int>& counts) {
  MyJsonObject object;
  for (size_t i = 0; i < size; ++i) object.AddField(keys[i], counts.ValueOr(static_cast<Key>(i)));
  return object;
}

/// Anything else would read as empty, and so wipe what the device has.
void RequireObject(const MyJsonObject& node) {
  // An empty record prints as null, and an empty array is taken the same way, so both pass as an
  // object without fields. A null node that carries text does not pass.
  const bool empty = (node.type == MyJsonObject::NULL_VALUE && node.str.empty()) ||
                     (node.type == MyJsonObject::ARRAY && node.list.empty());
  if (node.type != MyJsonObject::OBJECT && !empty) throw base::FormatError("not an object");
}

/// Only the counts that the object names.
template <class Key, size_t size>
base::OrderedMap<Key, int> ReadCounts(const std::string_view (&keys)[size],
                                      const MyJsonObject& object) {
  RequireObject(object);
  base::OrderedMap<Key, int> counts;
  for (size_t i = 0; i < size; ++i) {
    // A count that is absent stays out of the map, so the caller's loop never sets it and the
    // local value stays.
    if (object.HasField(keys[i])) counts[static_cast<Key>(i)] = object.GetFieldInt(keys[i]);
  }
  return counts;
}

// Months and cards are both keyed by their index: the second card of the third month goes out
// under "2" and then "1", and `ReadCards` looks for it under "_2" and then "_1".
MyJsonObject WriteCards(const CardCounts& cards) {
  MyJsonObject grid;
  for (int month = 0; month < data::kMonthCount; ++month) {
    MyJsonObject row;
    for (int card = 0; card < data::kCardsPerMonth; ++card) {
      row.AddField(std::to_string(card), cards.getNums[month][card]);
    }
    grid.AddField(std::to_string(month), std::move(row));
  }
  return grid;
}

/// The keys that went out as "0" come back as "_0".
CardCounts ReadCards(const MyJsonObject& grid) {
  RequireObject(grid);
  CardCounts cards;
  for (int month = 0; month < data::kMonthCount; ++month) {
    const MyJsonObject& row = grid[fmt::format("_{}", month)];
    RequireObject(row);
    for (int card = 0; card < data::kCardsPerMonth; ++card) {
      cards.getNums[month][card] = row.GetFieldInt(fmt::format("_{}", card));
    }
  }
  return cards;
}

}  // namespace

MyJsonObject CreateSendDataLife() {
  data::KkHeartData& hearts = Records().heartData();
  hearts.UpdateTime();
  data::UserLifeData::instance().UpdateLife();
  MyJsonObject life;
  // Read only after both updates above, or the server would get the lives as they stood earlier.
  // The addition saturates, so a value near the top of the integer range stops at the limit
  // instead of overflowing.
  life.AddField(CK_LIFE_VALUE, data::SaturatingAdd(hearts.heartValue, base::kLifeValueOffset));
  life.AddField(CK_LIFE_CASE, data::SaturatingAdd(hearts.heartCase, base::kLifeCaseOffset));
  return life;
}

MyJsonObject CreateSendDataCollection() {
  MyJsonObject collection;
  for (const data::CollectionType type : data::kCollectionTypes) {
    // Pictures of all these types share one flat object, keyed by id, without the type;
    // `ReadResponseCollection` finds each picture again through the catalogue.
    for (const auto& [artId, count] : Records().collectionData().GetHasNums(type)) {
      collection.AddField(artId, count);
    }
  }
  return collection;
}

MyJsonObject CreateSendDataRecord() {
  const KkRecordData& record = Records().recordData();
  MyJsonObject object = WriteCounts(kCounterKeys, record.RecordParamData());
  object.AddField(CK_RECOROD_RANK, WriteCounts(kRankKeys, record.RankNumData()));
  object.AddField(CK_RECOROD_W_H, WriteCounts(kHandKeys, record.WinningNumData()));
  object.AddField(CK_RECORD_CARD, WriteCards(Records().generalData().cardCounts()));
  return object;
}

MyJsonObject CreateSendDataHistory() {
  MyJsonObject history;
  for (const auto& entry : Records().playHistoryData().GetHistoryRecords()) {
    MyJsonObject element;
    // Counted from 1: the element is not in the list yet, so the first one sees a size of 0.
    // `ReadResponseHistory` does not read the id and goes by the order of the list.
    element.AddField(CK_HISTORY_ID, history.GetSize() + 1);
    element.AddField(CK_HISTORY_TYPE, entry.resultType);
    element.AddField(CK_HISTORY_DATE, entry.playDate);
    element.AddField(CK_HISTORY_POINT, entry.resultPoint);
    element.AddField(CK_HISTORY_CHAIN, entry.victoryChainNum);
    history.Add(std::move(element));
  }
  return history;
}

bool IsUpdateCollection() { return Records().collectionData().UpdateFlg(); }
bool IsUpdateRecord() { return Records().recordData().UpdateFlg(); }
bool IsUpdateHistory() { return Records().playHistoryData().UpdateFlg(); }
// The lives have no flag here, so a change in them alone does not count as an update.
bool IsUpdate() { return IsUpdateCollection() || IsUpdateRecord() || IsUpdateHistory(); }

void SetUpdateOffCollection() { Records().collectionData().UpdateFlgOff(); }
void SetUpdateOffRecord() { Records().recordData().UpdateFlgOff(); }
void SetUpdateOffHistory() { Records().playHistoryData().UpdateFlgOff(); }

void ReadResponseCollection(const MyJsonObject& block) {
  base::LogDebug("ReadResponseCollection:{}", block.print());
  const auto& catalogue = data::ServerArtData::instance();
  std::vector<std::pair<data::ArtPtr, int>> owned;
  RequireObject(block);
  for (const std::string& artId : block.keys) {
    // Checked before the count is looked up, which keeps a huge block of made-up ids cheap.
    const data::ArtPtr art = catalogue.GetArtData(artId);
    if (!art || !catalogue.GetArtGroupData(artId)) {
      throw base::FormatError("an unknown picture is owned");
    }
    const int count = block.GetFieldInt(artId);
    // A count of 0 is accepted, while a single negative one refuses the whole block.
    if (count < 0) throw base::FormatError("a picture's count is negative");
    owned.emplace_back(art, count);
  }

  data::KkCollectionData& collection = Records().collectionData();
  // Clears what the device has, so a picture that the block leaves out is no longer owned
  // afterwards; an empty block clears the collection.
  collection.OnSetDefault();
  for (const auto& [art, count] : owned) collection.SetHasData(art, count);
  collection.OnSave();
}

void ReadResponseRecord(const MyJsonObject& block) {
  base::LogDebug("ReadResponseRecord:{}", block.print());
  const auto counters = ReadCounts<KkRecordData::RecordParam>(kCounterKeys, block);
  const auto ranks = ReadCounts<data::ArtRank>(kRankKeys, block[CK_RECOROD_RANK]);
  const auto hands = ReadCounts<data::WinningHandType>(kHandKeys, block[CK_RECOROD_W_H]);
  const CardCounts cards = ReadCards(block[CK_RECORD_CARD]);

  KkRecordData& record = Records().recordData();
  // Unlike the collection, the record is not reset first: a counter, rank or hand that the block
  // leaves out keeps its local number.
  for (const auto& [counter, count] : counters) record.SetDicRecordParam(counter, count);
  for (const auto& [rank, count] : ranks) record.SetDicRankNum(rank, count);
  for (const auto& [hand, count] : hands) record.SetDicWinningNum(hand, count);
  record.OnSave();
  // A card grid is filled in whole and cannot show which counts were absent, so without this test
  // a block that has no cards could overwrite the local counts.
  if (block.HasField(CK_RECORD_CARD)) {
    Records().generalData().SetCardCounts(cards);
    Records().generalData().OnSave();
  }
}

void ReadResponseHistory(const MyJsonObject* block) {
  // No history in the reply keeps the local journal, whereas an empty list clears it.
  if (!block) return;
  struct Entry {
    std::string type;
    int point, chain;
    std::optional<std::string> date;
  };
  std::vector<Entry> entries;
  for (const MyJsonObject& element : block->list) {
    entries.push_back({element.GetFieldString(CK_HISTORY_TYPE),
                       element.GetFieldInt(CK_HISTORY_POINT),
                       element.GetFieldInt(CK_HISTORY_CHAIN),
                       {}});
    if (element.HasField(CK_HISTORY_DATE))
      entries.back().date = element.GetFieldUrl(CK_HISTORY_DATE);
  }

  data::KkPlayHistoryData& journal = Records().playHistoryData();
  journal.OnSetDefault();
  // Saved while empty, so that a block without entries also clears the stored journal; the loop
  // below does not run for it.
  journal.OnSave();
  for (const auto& [type, point, chain, date] : entries)
    journal.AddHistory(type, point, chain, date);
}

}  // namespace server::ServerExchangeDataManager
