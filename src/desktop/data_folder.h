#pragma once

#include <string>

namespace desktop {

/// Holds a private folder for one copy of the game, until it is destroyed or the process dies.
class DataFolder {
 public:
  /// Throws `std::runtime_error` when the folder cannot be made or another copy holds it.
  explicit DataFolder(std::string folderPath);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  /// Made on first use. It has a file of its own, so that it outlives lost preferences.
  std::string DeviceId() const;

  const std::string path;

 private:
  int lock = -1;
};

}  // namespace desktop
