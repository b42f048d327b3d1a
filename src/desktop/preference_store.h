#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/machine.h"

namespace SQLite {
class Database;
}

namespace desktop {

/// The preferences in `preferences.db`, read whole at the launch.
class PreferenceStore final : public engine::Preferences {
 public:
  /// An unreadable file is moved aside. Throws `std::runtime_error` when the trouble is not the
  /// file's own, such as a full disk: starting afresh would then hide a sound save.
  explicit PreferenceStore(const std::string& folder);
  ~PreferenceStore() override;

  std::string Get(const std::string& key) const override;
  bool Has(const std::string& key) const override { return values.contains(key); }
  void Set(const std::string& key, std::string value) override;
  void Delete(const std::string& key) override;
  void Flush() override;

 private:
  void Open();
  void OpenOrReplace();
  void WriteChanges();

  const std::string file;
  std::unique_ptr<SQLite::Database> database;
  std::unordered_map<std::string, std::string> values;
  std::unordered_set<std::string> changed;
};

}  // namespace desktop
