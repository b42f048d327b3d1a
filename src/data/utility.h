#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "base/date_time.h"
#include "base/http.h"
#include "engine/node.h"

/// Small helpers that the whole game uses. The list and map encodings are in record_io.h.
namespace data::Utility {

/// The game's "now" for dates, journals and time windows: UTC+9.
base::DateTime GetNowJpTime();
/// The machine's own id. The servers know the one of `PluginUtility` instead.
std::string GetUniqueId();
void SetUserAgent(base::HttpRequest& request);
/// A text file of the assets, by its path below their folder.
std::optional<std::string> LoadResourceTextAsset(const std::string& path);
inline int CapValue(int val, int cap) { return std::min(val, cap); }

/// Applies `action` to a whole tree, children first, leaving out the subtrees of ignored children.
void ActionAllChildren(engine::Node& t, const std::function<void(engine::Node&)>& action,
                       const std::function<bool(engine::Node&)>& ignore = {});

inline engine::Node& CreateGameObject(engine::Node& tf, std::string_view name) {
  return tf.AddChild(name);
}
engine::Node& InstantiatePrefab(const engine::Template& prefab, engine::Node& parent,
                                std::string_view name = "Instance");
/// At a position and angle in the root's space.
engine::Node& InstantiatePrefab(const engine::Template& prefab, engine::Node& parent,
                                engine::Vec3 position, float angle);

/// A class's name without its namespaces.
std::string ClassName(const std::type_info& type);

/// A new child, named after the component that it carries.
template <class T>
T& CreateObject(engine::Node& parent, bool activeFlg = true) {
  engine::Node& node = CreateGameObject(parent, ClassName(typeid(T)));
  node.SetActive(activeFlg);
  return node.Add<T>();
}

/// Of the colliders under a pixel, the node with the least local z; null when there is none.
engine::Node* PickupGameObject(engine::Vec2 pos);
/// Of the colliders under a pixel, the node whose widget has the highest depth; null likewise.
engine::Node* PickupWidget(engine::Vec2 pos);

}  // namespace data::Utility
