#pragma once

#include <array>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>

#include "backend/form.h"
#include "backend/store.h"

namespace backend {

/// Owned copies by art id, without zero counts.
using Collection = std::map<std::string, int>;

/// The play statistics, each array in the order of the take-over lines.
struct Record {
  std::array<int, 6> counters{};
  std::array<int, 4> ranks{};
  std::array<int, 16> hands{};
  std::array<int, 48> cards{};  // month by month
};

/// The numbers of the life text, with the agreed offsets taken off.
struct SentLives {
  int count = 0;
  int capacity = 0;
};
SentLives ParseLives(const std::string& text);

/// The server's copy of one account's progress. A text that is not of the right shape throws a
/// `Refusal`.
class Progress {
 public:
  Progress(Store& store, int account) : store(store), account(account) {}

  /// Replaces the collection and the record and appends the history, as far as the form has them.
  void Receive(const Form& form);
  /// Adds the blocks "collection" and "record", as far as they are stored; false for neither.
  bool AddTo(nlohmann::json& reply, const std::set<std::string>& knownArtIds);

  std::optional<Collection> LoadCollection();
  std::optional<Record> LoadRecord();
  void Save(const Collection& collection);
  void Save(const Record& record);

 private:
  std::optional<std::string> LoadPart(const char* part);
  void SavePart(const char* part, const nlohmann::json& tree);
  void AppendHistory(const std::string& text);

  Store& store;
  int account;
};

}  // namespace backend
