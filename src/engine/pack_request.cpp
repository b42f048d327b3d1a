#include "engine/pack_request.h"

#include <fmt/core.h>

#include "base/digest.h"
#include "base/files.h"
#include "engine/runtime.h"

namespace engine {
namespace {

constexpr int kTimeoutSeconds = 600;
constexpr size_t kMaxBytes = size_t{64} << 20;

std::string CacheFolder() { return DataFolder() + "/packs"; }

/// Holds the one cached version of a pack. The name is a digest, so no address can steer it.
std::string FolderOf(const std::string& url) { return CacheFolder() + "/" + base::Sha256(url); }

}  // namespace

PackRequest::PackRequest(std::string address, std::optional<int> version)
    : url(std::move(address)) {
  if (version) {
    cacheFile = fmt::format("{}/{}{}", FolderOf(url), *version, kPackExtension);
    if (base::FileExists(cacheFile)) pack = ReopenPack(cacheFile, url);
  }
  if (pack) return;
  transfer = Provided<Http>().Start(
      {.url = url, .timeoutSeconds = kTimeoutSeconds, .maxReplyBytes = kMaxBytes});
}

bool PackRequest::IsDone() {
  if (!transfer) return true;
  if (!transfer->done) return false;
  const auto ended = std::exchange(transfer, nullptr);
  error = ended->error;
  if (!error.empty()) return true;
  pack = DecodePack(ended->reply.body, url);
  if (!pack) {
    error = "the picture pack does not decode";
  } else if (!cacheFile.empty()) {
    base::RemovePath(FolderOf(url));
    // Reopened from the cache, so that its pictures need not stay in memory.
    if (base::WriteFile(cacheFile, ended->reply.body)) {
      if (AtlasPtr cached = ReopenPack(cacheFile, url)) pack = std::move(cached);
    }
  }
  return true;
}

void PackRequest::ClearCache() { base::RemovePath(CacheFolder()); }

}  // namespace engine
