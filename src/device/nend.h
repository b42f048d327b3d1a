#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/node.h"

/// What the advert library needs of nend's plug-in. The two components report on the main thread.
/// Full boards and videos may report on any, and not at all once they have been destroyed.
namespace device::nend {

struct Spot {
  int spotId = 0;
  std::string apiKey;
};

/// The bits of a banner's gravity.
enum Gravity : int {
  kLeft = 1,
  kTop = 2,
  kRight = 4,
  kBottom = 8,
  kCentreVertical = 16,
  kCentreHorizontal = 32,
};

/// Loads and shows by itself, and goes with its node.
class Banner : public engine::Component {
 public:
  enum class Event { Loaded, FailedToReceive, Received, Clicked, Returned, InformationClicked };

  virtual void Resume() = 0;
  virtual void Show() = 0;
  virtual void Pause() = 0;
  virtual void Hide() = 0;

  /// Only a failure has a message.
  std::function<void(Event event, const std::string& message)> onEvent;
};

class InterstitialController : public engine::Component {
 public:
  /// The status of a good load, and the result of a good show.
  static constexpr int kSuccess = 0;
  enum ClickType : int { kAdvert, kCloseButton, kInformationButton };

  virtual void Load(const Spot& spot) = 0;
  virtual void Show() = 0;

  bool autoReload = true;
  std::function<void(int status, int spotId)> onLoaded;
  /// Comes when the advert appears, not when it closes.
  std::function<void(int result, int spotId)> onShown;
  std::function<void(int clickType, int spotId)> onClicked;
};

class FullBoard {
 public:
  enum class Event { Loaded, FailedToLoad, Shown, Clicked, Dismissed };
  /// Only a failure has an error kind.
  using Listener = std::function<void(Event event, int errorKind)>;

  virtual ~FullBoard() = default;
  virtual void Load() = 0;
  virtual void Show() = 0;
};

class Video {
 public:
  enum class Event {
    Loaded,
    FailedToLoad,
    FailedToPlay,
    Shown,
    Started,
    Stopped,
    Completed,
    Clicked,
    InformationClicked,
    Closed,
    Rewarded,
  };
  struct Report {
    Event event;
    int errorCode = 0;
    std::string currencyName;
    int currencyAmount = 0;
  };
  using Listener = std::function<void(const Report&)>;

  virtual ~Video() = default;
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  /// For an interstitial video: what to show when there is no video.
  virtual void SetFallbackFullBoard(const Spot& spot) = 0;
};

class Sdk {
 public:
  virtual ~Sdk() = default;
  /// `parameters` is the plug-in's text of 14 fields between colons.
  virtual Banner& AddBanner(engine::Node& node, const std::string& parameters) = 0;
  /// There is one at most; null until it has been added.
  virtual InterstitialController* SharedInterstitial() = 0;
  virtual InterstitialController& AddInterstitial(engine::Node& node) = 0;
  virtual std::unique_ptr<FullBoard> CreateFullBoard(const Spot& spot,
                                                     FullBoard::Listener listener) = 0;
  virtual std::unique_ptr<Video> CreateInterstitialVideo(const Spot& spot,
                                                         Video::Listener listener) = 0;
  virtual std::unique_ptr<Video> CreateRewardedVideo(const Spot& spot,
                                                     Video::Listener listener) = 0;
};

}  // namespace device::nend
