/*
 * Opens a library with the dynamic loader and looks up its functions, turning either failure into
 * an exception that names the file.
 */
#include "desktop/shared_library.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <stdexcept>

namespace desktop {
namespace {

std::string LastError() {
  // Reading the error also clears it, so it is fetched once.
  const char* error = dlerror();
  return error ? error : "unknown error";
}

}  // namespace

SharedLibrary::SharedLibrary(const char* file)
    : file(file), handle(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
  if (!handle) throw std::runtime_error(fmt::format("cannot load {}: {}", file, LastError()));
}

void* SharedLibrary::Address(const char* name) const {
  void* address = dlsym(handle, name);
  if (!address) throw std::runtime_error(fmt::format("{} has no {}", file, name));
  return address;
}

}  // namespace desktop
