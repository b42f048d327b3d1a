/*
 * Makes a uniquely named folder in the system's temporary directory.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace support {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "koikoi-XXXXXX";
  // Replaces the six X in place, so `pattern` then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error code keeps the destructor from throwing.
  std::filesystem::remove_all(path, ignored);
}

}  // namespace support
