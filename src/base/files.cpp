#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "base/log.h"

namespace base {
namespace {

namespace fs = std::filesystem;

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags)
      : id(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  ~Descriptor() {
    if (id >= 0) close(id);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  const int id;
};

bool WriteDurably(const std::string& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (file.id < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(file.id, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(file.id) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  if (file.id < 0) return std::nullopt;
  std::string bytes;
  char buffer[1 << 16];
  while (const ssize_t count = read(file.id, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(buffer, count);
  }
  return bytes;
}

bool WriteFile(const std::string& path, std::string_view bytes) {
  std::error_code reportedByTheWrite;
  fs::create_directories(fs::path(path).parent_path(), reportedByTheWrite);
  const std::string draft = path + ".new";
  if (WriteDurably(draft, bytes) && rename(draft.c_str(), path.c_str()) == 0) return true;
  LogWarning("cannot write {}: {}", path, std::strerror(errno));
  unlink(draft.c_str());
  return false;
}

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

void RemovePath(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  if (error) LogWarning("cannot remove {}: {}", path, error.message());
}

std::optional<std::string> MoveAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int n = 2; FileExists(aside); ++n) aside = fmt::format("{}.damaged-{}", path, n);
  if (rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
  return aside;
}

void CreatePrivateFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (!error) fs::permissions(path, fs::perms::owner_all, error);
  if (error) throw std::runtime_error(fmt::format("cannot use {}: {}", path, error.message()));
}

std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::string AssetFolder() {
  static const std::string folder = fs::path(ProgramFolder()).parent_path() / "share/koikoi";
  return folder;
}

}  // namespace base
