#pragma once

#include <functional>

#include "engine/component.h"

namespace ads {

/// The platform's permission to track for adverts.
class AdPluginUtility final : public engine::Component {
 public:
  using Completion = std::function<void(int status)>;

  static AdPluginUtility& instance();

  /// This platform has no such permission, so the answer is 0, before the call returns.
  static void RequestTrackingAuthorization(const Completion& onComplete);
  /// The entry for a platform that answers later.
  static void OnRequestComplete(int status);

  Completion _onComplete;
};

}  // namespace ads
