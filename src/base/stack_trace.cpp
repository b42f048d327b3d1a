/*
 * Collects the return addresses of the running calls and describes each by its file, offset and,
 * where known, demangled name. Addresses that `dladdr` cannot place are left out.
 */
#include "base/stack_trace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

namespace base {

std::string StackTrace() {
  constexpr int kMostCalls = 48;
  void* calls[kMostCalls];
  std::string trace;
  for (void* call : std::span(calls, backtrace(calls, kMostCalls))) {
    Dl_info place{};
    if (dladdr(call, &place) == 0) continue;
    // Without its folder, which may name the user.
    const std::string_view file = place.dli_fname;
    // The offset counts from where the file was loaded, so it does not vary with the load address.
    // A name without a slash stays whole, because `npos + 1` wraps to 0.
    trace += fmt::format("{}+{:#x}", file.substr(file.rfind('/') + 1),
                         static_cast<char*>(call) - static_cast<char*>(place.dli_fbase));
    if (place.dli_sname) trace += ' ' + Demangle(place.dli_sname);
    trace += '\n';
  }
  return trace;
}

std::string Demangle(const char* name) {
  // The demangler allocates its result with `malloc`, hence `free`; it returns null for text that
  // is not a mangled name.
  const std::unique_ptr<char, decltype(&std::free)> readable{
      abi::__cxa_demangle(name, nullptr, nullptr, nullptr), &std::free};
  return readable ? readable.get() : name;
}

}  // namespace base
