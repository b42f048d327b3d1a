/*
 * Stores records in the preferences and verifies them on loading. Both the free functions and
 * BaseSaveData go through a Slot, which builds the keys for a label. A load hands verified bytes
 * to the record or sets its defaults, then saves again where the stored form is not current. Each
 * save holds a Batch, and the shared count of open batches decides when the preferences are
 * flushed.
 */
#include "data/save_manager.h"

#include "base/digest.h"
#include "base/log.h"
#include "base/text.h"
#include "data/constants.h"
#include "engine/machine.h"
#include "engine/runtime.h"

namespace data {
namespace {

using SaveManager::SaveDataListener;

struct OpenBatches {
  int count = 0;
};

/// The three keys of one record.
class Slot {
 public:
  static Slot Plain(const std::string& label) { return {label, "", true}; }
  static Slot Tagged(const std::string& label) {
    return {label, KkConstants::SAVE_DATA_TAG(), false};
  }

  void Load(const std::string& version, SaveDataListener& record) const {
    const std::string storedVersion = preferences.Get(versionKey);
    const std::string body = preferences.Get(bodyKey);
    const std::string crc = preferences.Get(crcKey);
    const auto bytes = base::DecodeBase64(body);
    // The checksum covers the decoded bytes, not the Base64 text. A stored checksum that is no
    // number equals nothing and fails as well.
    if (bytes && base::ParseNumber<int64_t>(crc) == CRC32::getCRC(*bytes)) {
      // The record gets the version it was stored with, so it can follow an older layout. A
      // rejected or current record ends here; an outdated one goes on to be saved in the present
      // format.
      if (!Read(*bytes, storedVersion, record) || storedVersion == version) return;
      if (logs) base::LogDebug("version error {} now:{} new:{}", label, storedVersion, version);
    } else {
      // This only chooses the log text; new and damaged records alike get defaults and are saved.
      const bool absent = storedVersion.empty() && body.empty() && crc.empty();
      if (logs) base::LogDebug("{} {}", absent ? "new data" : "crc error", label);
      record.OnSetDefault();
    }
    Save(version, record);
  }

  void Save(const std::string& version, const SaveDataListener& record) const {
    base::ByteWriter writer;
    // The bytes are complete before a key is set, so an exception from OnWrite leaves the stored
    // record as it was.
    record.OnWrite(writer);
    Save(version, writer.Bytes());
  }

  void Save(const std::string& version, std::string_view bytes) const {
    // Lives until the end of the function, so the three keys are flushed together, or later with
    // an enclosing batch.
    const SaveManager::Batch keys;
    preferences.Set(versionKey, version);
    preferences.Set(bodyKey, base::EncodeBase64(bytes));
    preferences.Set(crcKey, std::to_string(CRC32::getCRC(bytes)));
  }

  void Delete() const {
    for (const std::string& key : {versionKey, bodyKey, crcKey}) preferences.Delete(key);
  }

 private:
  Slot(const std::string& label, const std::string& tag, bool logs)
      : label(label),
        versionKey(label + SaveManager::SAVE_KEY_VERSION + tag),
        bodyKey(label + SaveManager::SAVE_KEY_BODY),
        crcKey(label + SaveManager::SAVE_KEY_CRC),
        logs(logs) {}

  bool Read(std::string_view bytes, const std::string& version, SaveDataListener& record) const {
    try {
      base::ByteReader reader{bytes};
      record.OnRead(reader, version);
      return true;
    } catch (const base::FormatError& error) {
      // The bytes are as some build wrote them, so they stay until the game next saves the record.
      base::LogWarning("the stored record {} cannot be read: {}", label, error.what());
      // OnRead may have filled part of the record before it threw, so that part is replaced.
      record.OnSetDefault();
      return false;
    }
  }

  engine::Preferences& preferences = engine::Provided<engine::Preferences>();
  const std::string label, versionKey, bodyKey, crcKey;
  const bool logs;
};

}  // namespace

int64_t CRC32::getCRC(std::string_view data) { return base::Crc32(data); }

void SaveManager::Load(const std::string& label, const std::string& version,
                       SaveDataListener& listener) {
  Slot::Plain(label).Load(version, listener);
}

void SaveManager::Save(const std::string& label, const std::string& version,
                       const SaveDataListener& listener) {
  Slot::Plain(label).Save(version, listener);
}

void SaveManager::Save(const std::string& label, const std::string& version,
                       std::string_view bytes) {
  Slot::Plain(label).Save(version, bytes);
}

void SaveManager::Delete(const std::string& label) { Slot::Plain(label).Delete(); }

SaveManager::Batch::Batch() { ++engine::Singleton<OpenBatches>().count; }

SaveManager::Batch::~Batch() {
  // With two batches nested, the inner one lowers the count from 2 to 1 and does not flush; the
  // outer one reaches 0 and does.
  if (--engine::Singleton<OpenBatches>().count == 0)
    engine::Provided<engine::Preferences>().Flush();
}

void BaseSaveData::Load() {
  // Without a label the keys would be bare suffixes such as ".body", shared by all records lacking
  // one.
  if (!label.empty() && !version.empty()) Slot::Tagged(label).Load(version, *this);
}

void BaseSaveData::Save() const {
  if (!label.empty() && !version.empty()) Slot::Tagged(label).Save(version, *this);
}

// Removes the stored keys and leaves the values in memory alone.
void BaseSaveData::Delete() const { Slot::Tagged(label).Delete(); }

}  // namespace data
