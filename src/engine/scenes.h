#pragma once

#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/runtime.h"

namespace engine {

/// Names a scene. `layout` fills the scene's root; the creation hooks run when it has returned, in
/// the order in which the components were added.
void RegisterScene(std::string name, Template layout);

/// Replaces all loaded scenes at the end of the step. Input is dropped from now on.
void LoadScene(std::string name);
/// Adds a scene on top of the loaded ones at the end of the step.
void LoadSceneAdditive(std::string name);
bool IsSceneLoadPending();

/// The root of the scene that `LoadScene` loaded last; its name is the scene's.
Node& ActiveScene();
/// The root of a loaded scene, or null.
Node* FindScene(std::string_view name);

/// The parent of the nodes that outlive scene changes.
Node& PersistentRoot();
inline void KeepAcrossScenes(Node& node) { node.SetParent(PersistentRoot()); }

/// Where a component that exists once is remembered. Empty until someone fills it.
template <class T>
Ref<T>& InstanceSlot() {
  return Singleton<Ref<T>>();
}

/// The one `T`, made on first use on a persistent node of the given name.
template <class T>
T& Service(std::string_view nodeName) {
  Ref<T>& slot = InstanceSlot<T>();
  if (!slot) PersistentRoot().Instantiate(nodeName, [&slot](Node& node) { slot = node.Add<T>(); });
  return *slot;
}

/// For the creation hook of a service that scenes place: the first one takes the slot and becomes
/// persistent; a later copy is destroyed with its node and gets false.
template <class T>
bool BecomeInstance(T& service) {
  Ref<T>& slot = InstanceSlot<T>();
  if (slot && slot != &service) {
    service.GetNode().Destroy();
    return false;
  }
  slot = service;
  KeepAcrossScenes(service.GetNode());
  return true;
}

}  // namespace engine
