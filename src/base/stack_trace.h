#pragma once

#include <string>

namespace base {

/// The calls that led here, innermost first and one a line: the file and offset that `addr2line`
/// takes, then the function's name where its program or library exports one.
std::string StackTrace();

/// A name of the linker's or of `typeid` as the source spells it. Any other text stays as it is.
std::string Demangle(const char* name);

}  // namespace base
