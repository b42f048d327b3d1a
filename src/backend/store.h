#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace backend {

/// The database backend.db. It is opened by the first transaction, to keep it off the game's launch
/// path; a damaged file is then moved aside. Failures throw `std::runtime_error`.
class Store {
 public:
  using Value = std::variant<int64_t, std::string>;

  struct Row {
    std::vector<Value> columns;

    int64_t Wide(size_t column) const { return std::get<int64_t>(columns.at(column)); }
    int Integer(size_t column) const { return static_cast<int>(Wide(column)); }
    const std::string& Text(size_t column) const {
      return std::get<std::string>(columns.at(column));
    }
  };

  explicit Store(const std::string& folder);
  ~Store();

  /// Runs `work` as one transaction, alone. When this returns the changes are on disk; when it
  /// throws there are none.
  void Transact(const std::function<void()>& work);
  /// Runs one statement inside a transaction. `sql` is a literal; the values are bound to it.
  std::vector<Row> Run(const char* sql, std::initializer_list<Value> values = {});

 private:
  struct Connection;

  void Open();

  std::string folder;
  std::mutex mutex;
  std::unique_ptr<Connection> connection;
};

}  // namespace backend
