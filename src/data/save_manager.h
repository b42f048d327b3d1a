#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace data {

namespace CRC32 {
int64_t getCRC(std::string_view data);
}

/// Keeps each record under three preference keys: its version, its bytes as Base64 and their
/// CRC-32.
namespace SaveManager {

inline constexpr char SAVE_KEY_VERSION[] = ".version";
inline constexpr char SAVE_KEY_BODY[] = ".body";
inline constexpr char SAVE_KEY_CRC[] = ".crc";

class SaveDataListener {
 public:
  SaveDataListener() = default;
  SaveDataListener(const SaveDataListener&) = delete;
  SaveDataListener& operator=(const SaveDataListener&) = delete;
  virtual ~SaveDataListener() = default;

  /// In memory only.
  virtual void OnSetDefault() = 0;
  /// May throw `base::FormatError`.
  virtual void OnRead(base::ByteReader& reader, const std::string& readVersion) = 0;
  /// Always in the current format.
  virtual void OnWrite(base::ByteWriter& writer) const = 0;
};

/// A record that is absent or fails its checksum gets its defaults and is stored; one of another
/// version is read and stored again. One that its reader rejects gets its defaults in memory only.
void Load(const std::string& label, const std::string& version, SaveDataListener& listener);
/// Both flush the preferences, unless a `Batch` is open.
void Save(const std::string& label, const std::string& version, const SaveDataListener& listener);
void Save(const std::string& label, const std::string& version, std::string_view bytes);
/// Does not flush.
void Delete(const std::string& label);

/// Puts off the flush until it ends, so that a crash keeps all the records saved meanwhile or none.
/// Batches nest. A routine must not wait while it holds one.
class Batch {
 public:
  Batch();
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
};

}  // namespace SaveManager

/// A record that carries its own label and version, and whose version key is tagged with the
/// environment. The most derived constructor calls `OnInit`, then `Load`.
class BaseSaveData : public SaveManager::SaveDataListener {
 public:
  /// Sets `label` and `version`, without which nothing is loaded or saved.
  virtual void OnInit() {}
  void OnSetDefault() override {}
  void OnWrite(base::ByteWriter&) const override {}
  void OnRead(base::ByteReader&, const std::string&) override {}
  /// Stores nothing.
  virtual void Clear() { OnSetDefault(); }

  void Load();
  void Save() const;
  void Delete() const;

  std::string label;
  std::string version;
};

}  // namespace data
