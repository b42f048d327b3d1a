#include "desktop/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "base/digest.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"

namespace desktop {
namespace {

constexpr size_t kDeviceIdBytes = 16;

bool IsDeviceId(std::string_view text) {
  return text.size() == 2 * kDeviceIdBytes &&
         text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

DataFolder::DataFolder(std::string folderPath) : path(std::move(folderPath)) {
  base::CreatePrivateFolder(path);
  lock = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A file system that has no locks is no reason not to play.
  if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock);
    throw std::runtime_error("another copy of the game is already using " + path);
  }
}

DataFolder::~DataFolder() { close(lock); }

std::string DataFolder::DeviceId() const {
  const std::string file = path + "/device_id";
  std::string id(base::Trim(base::ReadFile(file).value_or("")));
  if (IsDeviceId(id)) return id;
  if (const auto aside = base::MoveAside(file)) {
    base::LogWarning("the device id cannot be read; it is kept as {}", *aside);
  }
  id = base::ToHex(base::SecureRandomBytes(kDeviceIdBytes));
  // An account bound to an id that the next launch does not know would be lost.
  if (!base::WriteFile(file, id + "\n")) throw std::runtime_error("cannot save in " + path);
  return id;
}

}  // namespace desktop
