/*
 * Stores values by key without writing down their kind: the key alone decides it, through
 * `DefaultOf`. Reading starts from the key's default and lets a visitor overwrite it from the
 * bytes, while writing first compares the held value with that default. The key numbers, their
 * kinds and the two visitors therefore make up the stored format together, and a change to one of
 * them changes how existing records are read.
 */
#include "data/general_data.h"

#include "data/constants.h"
#include "data/record_io.h"
#include "data/utility.h"

namespace data {
namespace {

using enum KkGeneralData::GeneralDataType;
using CardTable = KkGeneralData::KkRecordGetMonthIndexNum;

/// A key's default, whose kind is the key's kind.
KkGeneralData::Value DefaultOf(KkGeneralData::GeneralDataType key) {
  switch (key) {
    case ASSETBUNDLE_XML_DATE:
      return base::DateTime{};
    case ASSETBUNDLE_XML_SUCCESS_FLG:
      return false;
    case RECORD_DATA_GET_MONTH_INDEX_NUM:
      return CardTable{};
    case LIFE_VARIABLE_CASE_EVENT_CHECKER:
    case LIFE_VARIABLE_RECOVERY_TIME_EVENT_CHECKER:
      return TimeLimitChecker{};
    case USER_NAME:
      return KkConstants::USER_NAME_DEFAULT;
    default:
      // `RECORD_DATA_PLAY_LOG` lies before the integer range and unknown numbers lie outside it,
      // so both get the empty kind.
      if (key < LIFE_VARIABLE_CASE_EVENT_ID || key > REVIEW_NUM) return {};
      return 0;
  }
}

// The kind already held picks the overload, so the value must come from `DefaultOf` before the
// visit.
struct ValueReader {
  void operator()(std::monostate) const {}
  void operator()(int& value) const { value = reader.ReadInt32(); }
  void operator()(bool& value) const { value = reader.ReadFlag(); }
  void operator()(std::string& value) const { value = reader.ReadText(); }
  void operator()(base::DateTime& value) const { value = reader.ReadDate(); }
  void operator()(TimeLimitChecker& value) const { value.OnRead(reader); }
  void operator()(CardTable& value) const { value.Read(reader); }

  base::ByteReader& reader;
};

// Each overload must write exactly what its counterpart in `ValueReader` consumes. Entries carry
// no length, so a difference would shift everything after it.
struct ValueWriter {
  void operator()(std::monostate) const {}
  void operator()(int value) const { writer.WriteInt32(value); }
  void operator()(bool value) const { writer.WriteFlag(value); }
  void operator()(const std::string& value) const { writer.WriteText(value); }
  void operator()(base::DateTime value) const { writer.WriteDate(value); }
  void operator()(const TimeLimitChecker& value) const { value.OnWrite(writer); }
  void operator()(const CardTable& value) const { value.Write(writer); }

  base::ByteWriter& writer;
};

bool HasValue(const KkGeneralData::Value& value) {
  return !std::holds_alternative<std::monostate>(value);
}

}  // namespace

bool TimeLimitChecker::Check() const {
  const base::DateTime now = Utility::GetNowJpTime();
  return open <= now && now <= close;
}

void TimeLimitChecker::OnRead(base::ByteReader& reader) {
  open = reader.ReadDate();
  close = reader.ReadDate();
}

void TimeLimitChecker::OnWrite(base::ByteWriter& writer) const {
  writer.WriteDate(open);
  writer.WriteDate(close);
}

// No counts are stored, so the array's dimensions and the month-first order are part of the
// format.
void CardTable::Read(base::ByteReader& reader) {
  for (auto& month : getNums) {
    for (int& count : month) count = reader.ReadInt32();
  }
}

void CardTable::Write(base::ByteWriter& writer) const {
  for (const auto& month : getNums) {
    for (const int count : month) writer.WriteInt32(count);
  }
}

KkGeneralData::KkGeneralData()
    : LocalRecord(KkConstants::SAVE_DATA_GENERAL_LABEL, KkConstants::SAVE_DATA_GENERAL_VERSION) {}

// A missing key counts as 0. Only for integer keys: on `USER_NAME`, say, the sum would replace the
// text and `OnWrite` would then throw.
int KkGeneralData::AddInt(GeneralDataType key, int amount) {
  SetInt(key, SaturatingAdd(GetInt(key), amount));
  return GetInt(key);
}

void KkGeneralData::AddCardCount(int month, int monthIndex, int amount) {
  // Works on a copy that is put back at the end. `at` throws on a month or place out of range,
  // before anything is changed.
  CardTable table = cardCounts();
  int& count = table.getNums.at(month).at(monthIndex);
  count = SaturatingAdd(count, amount);
  SetCardCounts(table);
}

void KkGeneralData::OnLoad() {
  LocalRecord::OnLoad();
  // Runs after the base load, so keys that the stored record lacked are there too. The keys before
  // this range stay absent, and `Get` answers for them with a default-made value.
  for (int number = LIFE_VARIABLE_CASE_EVENT_ID; number <= REVIEW_NUM; ++number) {
    const auto key = static_cast<GeneralDataType>(number);
    dicGeneralData.Add(key, DefaultOf(key));
  }
}

void KkGeneralData::OnRead(base::ByteReader& reader, const std::string& readVersion) {
  // Clearing first means that a record of any version but the two accepted ones leaves the map
  // empty.
  OnSetDefault();
  const bool beforeInheritState = readVersion == KkConstants::SAVE_DATA_GENERAL_VERSION_OLD_0_1;
  if (readVersion != KkConstants::SAVE_DATA_GENERAL_VERSION && !beforeInheritState) return;
  for (int left = reader.ReadInt32(); left > 0; --left) {
    const auto key = ReadInt<GeneralDataType>(reader);
    Value value = DefaultOf(key);
    std::visit(ValueReader{reader}, value);
    // For a key without a value only its number was read, and the entry is dropped here.
    if (HasValue(value)) Utility::addStored(dicGeneralData, key, std::move(value));
  }
  // Such an installation has been launched before.
  if (beforeInheritState) SetInt(INHERIT_STATE, 1);
}

void KkGeneralData::OnWrite(base::ByteWriter& writer) const {
  // The count includes entries without a value. Their key must still be written below, or the
  // reader would expect more entries than there are.
  writer.WriteInt32(static_cast<int>(dicGeneralData.size()));
  for (const auto& [key, value] : dicGeneralData) {
    writer.WriteInt32(key);
    const Value kind = DefaultOf(key);
    if (!HasValue(kind)) continue;
    // Written as it is, such a value would make the whole record unreadable.
    if (value.index() != kind.index()) throw std::bad_variant_access{};
    std::visit(ValueWriter{writer}, value);
  }
}

}  // namespace data
