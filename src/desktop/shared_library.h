#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/log.h"

namespace desktop {

/// A library opened when it is first needed rather than at the launch, so that a start need not
/// wait for it and for all that it needs. It stays open.
class SharedLibrary {
 public:
  /// Throws `std::runtime_error` when it cannot be opened.
  explicit SharedLibrary(const char* file);

  /// Throws `std::runtime_error` when it has no such function.
  template <class Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(Address(name));
  }

 private:
  void* Address(const char* name) const;

  std::string file;
  void* handle;
};

/// A library's table of functions, null when it cannot be loaded; `consequence` says what the
/// player then goes without.
template <class Table>
std::unique_ptr<const Table> TryToLoad(std::string_view consequence) {
  try {
    return std::make_unique<const Table>();
  } catch (const std::exception& failure) {
    base::LogWarning("{}: {}", consequence, failure.what());
    return nullptr;
  }
}

}  // namespace desktop

/// In a table with a `SharedLibrary library`, declares the member `name` that holds the library's
/// function `prefix` `name`.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define KOIKOI_LIBRARY_FUNCTION(prefix, name) \
  decltype(&::prefix##name) name = library.Find<decltype(::prefix##name)>(#prefix #name)
// NOLINTEND(bugprone-macro-parentheses)
