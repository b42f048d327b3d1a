#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

/// What the advert library needs of AdMob's SDK. Events may arrive on any thread, and none arrives
/// once its object has been destroyed.
namespace device::admob {

struct Request {
  std::vector<std::string> testDevices;
};

/// 320 x 50, or as wide as the screen.
enum class Size { Standard, Smart };
enum class Edge { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
/// A banner's top left corner, in pixels from the screen's.
struct Point {
  int x = 0, y = 0;
};
using Place = std::variant<Edge, Point>;

struct Events {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  /// The player has opened a banner, or an interstitial has come up.
  std::function<void()> opening;
  /// Interstitials only.
  std::function<void()> closed;
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void Load(const Request& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

class Interstitial {
 public:
  virtual ~Interstitial() = default;
  virtual void Load(const Request& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class Sdk {
 public:
  virtual ~Sdk() = default;
  virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, Size size,
                                                       Place place, Events events) = 0;
  virtual std::unique_ptr<Interstitial> CreateInterstitial(const std::string& adUnitId,
                                                           Events events) = 0;
};

}  // namespace device::admob
