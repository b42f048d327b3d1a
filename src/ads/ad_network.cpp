/*
 * Creates a slot's banner when it is first needed and lets go of the adapter when the slot is
 * destroyed. Showing or reloading creates a missing banner at the stored position, while hiding
 * one does not create an adapter.
 */
#include "ads/ad_network.h"

#include "engine/node.h"

namespace ads {

void AdNetwork::CreateBanner(AdPlugin::Position at) {
  position = at;
  EnsurePlugin();
  // Until DestroyBanner clears the flag, further calls only store the position.
  if (!std::exchange(createdBanner, true)) plugin->CreateBanner(position);
}

void AdNetwork::DestroyBanner() {
  if (plugin) plugin->DestroyBanner();
  createdBanner = false;
}

void AdNetwork::SetVisible(bool visible) {
  if (visible && !createdBanner) {
    CreateBanner(position);
  } else if (plugin) {
    plugin->SetVisible(visible);
  }
}

void AdNetwork::Reload() {
  if (!createdBanner) {
    CreateBanner(position);
  } else if (plugin) {
    plugin->Reload();
  }
}

void AdNetwork::WhenDestroyed() {
  if (!plugin) return;
  // A shared adapter and its banner go with the last of their slots.
  for (const AdNetwork* other : GetNode().GetAll<AdNetwork>()) {
    if (other->plugin == plugin) return;
  }
  DestroyBanner();
  std::exchange(plugin, nullptr)->Destroy();
}

}  // namespace ads
