#pragma once

#include <memory>
#include <string>

namespace device {

/// An object on the platform's side that owns a banner.
class NativeBanner {
 public:
  virtual ~NativeBanner() = default;
  virtual void createBanner(int position) = 0;
  virtual void destroyBanner() = 0;
  virtual void setVisibleBanner(bool visible) = 0;
  virtual void reloadBanner() = 0;
  virtual void onPause(bool paused) = 0;
  virtual void onDestroy() = 0;
};

/// The advert library's own native helpers.
class NativeAdverts {
 public:
  virtual ~NativeAdverts() = default;
  /// Whether some app opens addresses that begin so, as in "scheme://".
  virtual bool isInstalledApp(const std::string& address) = 0;
  /// Null when the platform has no such class.
  virtual std::unique_ptr<NativeBanner> CreateObject(const std::string& className,
                                                     const std::string& nodeName, bool debug) = 0;
};

}  // namespace device
