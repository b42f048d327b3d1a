#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/atlas.h"
#include "engine/machine.h"

namespace engine {

/// The file extension of picture packs.
inline constexpr char kPackExtension[] = ".pack";

/// Loads a picture pack from the download cache, or else from its address. Only a pack that decodes
/// is cached. Destroying the request abandons it.
class PackRequest {
 public:
  /// A cached pack of another version is fetched again. Without a version the cache is not used.
  PackRequest(std::string url, std::optional<int> version);

  /// Poll this; the results below are valid once it is true.
  bool IsDone();
  float Progress() const { return transfer ? transfer->progress : 1; }
  /// Empty on success.
  const std::string& Error() const { return error; }
  const AtlasPtr& Pack() const { return pack; }

  static void ClearCache();

 private:
  std::string url;
  std::string cacheFile;
  std::shared_ptr<const Transfer> transfer;
  std::string error;
  AtlasPtr pack;
};

}  // namespace engine
