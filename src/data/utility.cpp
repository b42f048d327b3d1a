/*
 * These helpers keep no state of their own. They read the clock and the device from the engine's
 * provided services, load text assets, and build, walk and pick nodes. The positioned prefab
 * helper builds on the plain one, and the two pickers cast the same ray but rank its hits
 * differently. A missing text or an empty pick gives an empty result.
 */
#include "data/utility.h"

#include <fmt/core.h>

#include "base/files.h"
#include "base/log.h"
#include "base/stack_trace.h"
#include "device/plugin_utility.h"
#include "engine/collider.h"
#include "engine/machine.h"
#include "engine/runtime.h"
#include "toolkit/widget.h"

namespace data::Utility {

using engine::Node;

base::DateTime GetNowJpTime() {
  return engine::Provided<engine::Clock>().UtcNow() + base::kJapanOffset;
}

std::string GetUniqueId() { return engine::Provided<engine::Host>().Device().uniqueId; }

void SetUserAgent(base::HttpRequest& request) {
  const engine::DeviceInfo info = engine::Provided<engine::Host>().Device();
  // This appends a header and replaces none, so call it once per request.
  request.headers.emplace_back("user-agent",
                               fmt::format("{}; {}; {}", info.operatingSystem, info.model,
                                           device::PluginUtility::BundleVersion()));
}

std::optional<std::string> LoadResourceTextAsset(const std::string& path) {
  auto text = base::ReadFile(base::AssetFolder() + "/" + path);
  if (!text) base::LogInfo(" NotFound TextData Path:{}", path);
  return text;
}

void ActionAllChildren(Node& t, const std::function<void(Node&)>& action,
                       const std::function<bool(Node&)>& ignore) {
  const auto wanted = [&](Node& node) { return !ignore || !ignore(node); };
  for (Node* child : t.Children()) {
    if (wanted(*child)) ActionAllChildren(*child, action, ignore);
  }
  // The root is tested only after its children were visited, so ignoring the root spares that node
  // alone and not its subtree.
  if (wanted(t)) action(t);
}

Node& InstantiatePrefab(const engine::Template& prefab, Node& parent, std::string_view name) {
  Node& copy = parent.Instantiate(name, prefab);
  copy.layer = parent.layer;
  return copy;
}

Node& InstantiatePrefab(const engine::Template& prefab, Node& parent, engine::Vec3 position,
                        float angle) {
  Node& copy = InstantiatePrefab(prefab, parent);
  copy.SetWorldPosition(position);
  // The angle is given in world terms, so the parent's own is taken off: 90 under a parent turned
  // by 30 is stored as 60.
  copy.SetAngle(angle - parent.WorldAngle());
  return copy;
}

std::string ClassName(const std::type_info& type) {
  const std::string name = base::Demangle(type.name());
  // Without a colon `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

Node* PickupGameObject(engine::Vec2 pos) {
  Node* nearest = nullptr;
  for (engine::Collider* hit : engine::CastRay(pos)) {
    if (!nearest || hit->GetNode().position.z < nearest->position.z) nearest = &hit->GetNode();
  }
  return nearest;
}

Node* PickupWidget(engine::Vec2 pos) {
  toolkit::Widget* top = nullptr;
  for (engine::Collider* hit : engine::CastRay(pos)) {
    auto* widget = hit->GetNode().Get<toolkit::Widget>();
    // Colliders without a widget are passed over, and on equal depth the earlier hit stays.
    if (widget && (!top || widget->depth > top->depth)) top = widget;
  }
  return top ? &top->GetNode() : nullptr;
}

}  // namespace data::Utility
