#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

/// The engine's own book-keeping of scenes and components. The game goes through scenes.h.
class World {
 public:
  World();
  static World& Current();

  void Register(Component& component, bool eachStep, bool afterStep);
  void QueueStart(Component& component) { unstarted.emplace_back(component); }
  void Condemn(Component& component) { doomedComponents.emplace_back(component); }
  void Condemn(Node& node) { doomedNodes.emplace_back(node); }

  /// Everything of a step after its input.
  void Step();
  void NotifyPause(bool paused);
  /// Stops every routine, so that their frames go before the nodes that they point to.
  void Close();

  struct Load {
    std::string name;
    bool additive;
  };

  std::map<std::string, Template> layouts;
  std::vector<Load> loads;
  std::unique_ptr<Node> persistent;
  std::vector<std::unique_ptr<Node>> scenes;  // the active one first
  Scheduler scheduler;

 private:
  static std::unique_ptr<Node> MakeRoot(std::string name, bool active);
  static void RunHook(const std::vector<Component*>& components, void (Component::*hook)());
  void RunStarts();
  void Bury();
  void Perform(const Load& load);

  uint64_t serials = 0;
  std::vector<Component*> all, stepping, afterStepping;
  std::vector<Ref<Component>> unstarted, doomedComponents;
  std::vector<Ref<Node>> doomedNodes;
};

}  // namespace engine
