#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/pack_request.h"

namespace server {

/// Loads the picture packs of the unlocked art groups, through the download cache, and hands out
/// their atlases. It lives for the whole launch.
class KkAssetBundleManager final : public engine::Component {
 public:
  /// How many groups are unlocked: normal S, A, B, then streak S, A, B.
  using Windows = std::array<int, 6>;

  static KkAssetBundleManager& instance();

  /// Whether the group's pictures are built in.
  static bool IsResources(const std::string& groupName);
  /// Null while the group's pack is not loaded.
  static engine::AtlasPtr LoadUIAtlas(const std::string& groupName);

  static bool IsDownloadEnd() { return instance().downloadEndFlg; }
  static bool HasError() { return !GetError().empty(); }
  static const std::string& GetError() { return instance().error; }
  /// The packs loaded so far, and those that the run wants.
  static int BundleIndex() { return static_cast<int>(instance().bundles.size()); }
  static int BundleNum() { return instance().bundleNum; }
  /// The running transfer, or null. Not to be kept across steps.
  static engine::PackRequest* GetWWW() { return instance().www.get(); }

  /// A run for the stored windows, after clearing the cache if the unlock record asks for it.
  void Download();
  void ReDownload();
  /// Windows larger than the stored ones are stored once all their packs are loaded.
  void ReDownload(const Windows& windows);
  /// Forgets every pack and the cache, and has the next `Download` clear the cache again.
  void CleanCache();
  void UnloadBundles();
  engine::Routine DebugLoad() { co_return; }

  /// The last run has stored a larger window.
  bool downloadedNewPrize = false;

 private:
  void WhenCreated() override;
  engine::Routine Run(Windows requested);
  engine::Routine _DownloadSub(std::string urlBase, std::string groupName, int version);
  engine::Routine CheckTimeout();
  void StoreWindows(const Windows& requested);

  std::array<std::string, 2> URL_BASE;
  /// The packs as loaded. They are never drawn: scenes draw copies, so that the device's copies of
  /// the pictures go when the last scene that shows them lets go.
  std::map<std::string, engine::AtlasPtr> bundles;
  std::map<std::string, std::weak_ptr<const engine::Atlas>> lent;
  std::unique_ptr<engine::PackRequest> www;
  bool downloadEndFlg = false;
  bool downloadSubSuccessFlg = false;
  int bundleNum = 0;
  std::string error;
};

}  // namespace server
