#pragma once

#include <string>

namespace device {

/// The engine's own video network. Once initialised it loads by itself, again after every show.
class EngineAds {
 public:
  enum class Result { Failed, Skipped, Finished };

  /// Called on the main thread.
  class Listener {
   public:
    virtual void OnReady(const std::string& placementId) = 0;
    virtual void OnError(const std::string& message) = 0;
    virtual void OnStart(const std::string& placementId) = 0;
    virtual void OnFinish(const std::string& placementId, Result result) = 0;

   protected:
    ~Listener() = default;
  };

  virtual ~EngineAds() = default;
  virtual bool IsSupported() const = 0;
  virtual void Initialize(const std::string& gameId) = 0;
  /// The listener must live for the rest of the launch.
  virtual void AddListener(Listener& listener) = 0;
  /// These two mean the default placement.
  virtual bool IsReady() const = 0;
  virtual void Show() = 0;
};

}  // namespace device
