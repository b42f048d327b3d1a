#pragma once

#include <string>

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

}  // namespace desktop
