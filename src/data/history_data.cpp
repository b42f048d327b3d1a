/*
 * Keeps two journals, one of lives and one of plays, whose entries have the same four parts and so
 * share one pair of templates. Additions go to the back and removals take from the front, so what
 * was entered first leaves first. Each such change saves the whole record at once. The play
 * journal also carries an update flag, stored behind its entries.
 */
#include "data/history_data.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/log.h"
#include "data/constants.h"
#include "data/record_io.h"
#include "data/utility.h"

namespace data {
namespace {

constexpr char kFirstVersionWithFlag[] = "0.11";

std::string JournalDate(base::DateTime time) {
  // Only the year is padded: five past eight and seven seconds reads `8:5:7`, so these texts do
  // not sort by time.
  const base::DateTime::Fields f = time.Split();
  return fmt::format("{}/{}/{:04} {}:{}:{}", f.month, f.day, f.year, f.hour, f.minute, f.second);
}

// The entries of both journals are a date, a type and two numbers.
template <class Entry>
void WriteEntry(base::ByteWriter& writer, const Entry& entry) {
  // Binds by position, so an entry type needs exactly these four members in this order.
  const auto& [date, type, first, second] = entry;
  writer.WriteText(date);
  writer.WriteText(type);
  writer.WriteInt32(first);
  writer.WriteInt32(second);
}

template <class Entry>
Entry ReadEntry(base::ByteReader& reader) {
  // Braces evaluate their parts from left to right, which keeps the reads in stored order.
  // Arguments in parentheses would have no such guarantee.
  return {reader.ReadText(), reader.ReadText(), reader.ReadInt32(), reader.ReadInt32()};
}

template <class Entry>
void RemoveFirst(std::vector<Entry>& entries, int count) {
  // The clamp makes 10 of 4 entries remove all four, and a negative count none.
  entries.erase(entries.begin(),
                entries.begin() + std::clamp(count, 0, static_cast<int>(entries.size())));
}

}  // namespace

KkLifeHistoryData::KkLifeHistoryData()
    : LocalRecord(KkConstants::SAVE_DATA_LIFE_HISTORY_LABEL,
                  KkConstants::SAVE_DATA_LIFE_HISTORY_VERSION) {}

void KkLifeHistoryData::AddHistory(std::string type, int lifeValue, int lifeCase,
                                   std::optional<base::DateTime> time) {
  records.push_back(
      {JournalDate(time.value_or(Utility::GetNowJpTime())), std::move(type), lifeValue, lifeCase});
  OnSave();
}

// `index` is the number of entries to drop, not a position: 3 removes entries 0 to 2.
void KkLifeHistoryData::RemoveHistory(int index) {
  RemoveFirst(records, index);
  OnSave();
}

void KkLifeHistoryData::OnRead(base::ByteReader& reader, const std::string&) {
  Utility::readList(reader, records, ReadEntry<LifeHistoryRecord>);
}

void KkLifeHistoryData::OnWrite(base::ByteWriter& writer) const {
  Utility::writeList(writer, records, WriteEntry<LifeHistoryRecord>);
}

KkPlayHistoryData::KkPlayHistoryData()
    : UploadedRecord(KkConstants::SAVE_DATA_PLAY_HISTORY_LABEL,
                     KkConstants::SAVE_DATA_PLAY_HISTORY_VERSION) {}

void KkPlayHistoryData::AddHistory(std::string type, int point, int victoryChainNum,
                                   std::optional<std::string> date) {
  records.push_back({date.value_or(JournalDate(Utility::GetNowJpTime())), std::move(type), point,
                     victoryChainNum});
  // Set before saving, so the flag is stored together with the new entry. `RemoveHistory` leaves
  // it alone.
  m_updateFlg = true;
  OnSave();
}

void KkPlayHistoryData::RemoveHistory(int index) {
  RemoveFirst(records, index);
  OnSave();
}

void KkPlayHistoryData::OnSetDefault() {
  records.clear();
  m_updateFlg = false;
}

void KkPlayHistoryData::OnRead(base::ByteReader& reader, const std::string& readVersion) {
  records.clear();
  const int count = reader.ReadInt32();
  ReadTail([&] {
    for (int i = 0; i < count; ++i) {
      base::LogInfo("[KkPlayHistoryData]OnRead BinaryPos({}/{})", reader.Position(),
                    reader.Length());
      // Appended one at a time, so the entries before a failing read are already in the list.
      records.push_back(ReadEntry<PlayHistoryRecord>(reader));
    }
    // Earlier records end after the entries, and the flag then keeps its value.
    if (VersionNumber(readVersion) >= VersionNumber(kFirstVersionWithFlag))
      m_updateFlg = reader.ReadFlag();
  });
}

void KkPlayHistoryData::OnWrite(base::ByteWriter& writer) const {
  Utility::writeList(writer, records, WriteEntry<PlayHistoryRecord>);
  writer.WriteFlag(m_updateFlg);
}

}  // namespace data
