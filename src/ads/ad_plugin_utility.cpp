/*
 * Answers a tracking request at once with status 0, and hands a status that arrives separately to
 * the stored completion, if one is set.
 */
#include "ads/ad_plugin_utility.h"

#include "engine/scenes.h"

namespace ads {

AdPluginUtility& AdPluginUtility::instance() {
  return engine::Service<AdPluginUtility>("AdPluginUtility");
}

void AdPluginUtility::RequestTrackingAuthorization(const Completion& onComplete) {
  if (onComplete) onComplete(0);
}

void AdPluginUtility::OnRequestComplete(int status) {
  if (const Completion onComplete = instance()._onComplete) onComplete(status);
}

}  // namespace ads
