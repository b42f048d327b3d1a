#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

/// Decides which camera sees a node. A new node takes its parent's.
enum class Layer { Default, Scroll, Viewer, Overlay };

/// Fills a new node with children and components; see `Node::Instantiate`.
using Template = std::function<void(Node&)>;

/// A place in a scene's tree. It owns its children and its components.
class Node final : public Object {
 public:
  ~Node() override;

  std::string name;
  Layer layer = Layer::Default;
  /// The pose in the parent's space.
  Vec3 position{0};
  Vec3 scale{1};
  /// Reads back within [0, 360).
  float Angle() const { return angle; }
  void SetAngle(float degrees);

  /// From this node's space to its parent's, and to the root's.
  Transform ToParent() const {
    return {{cosine * scale.x, sine * scale.x},
            {-sine * scale.y, cosine * scale.y},
            {position.x, position.y}};
  }
  Transform ToWorld() const;
  Vec3 LocalToWorld(Vec3 point) const;
  Vec3 WorldToLocal(Vec3 point) const;
  Vec3 WorldPosition() const { return LocalToWorld(Vec3{0}); }
  void SetWorldPosition(Vec3 point) { position = parent->WorldToLocal(point); }
  float WorldAngle() const;

  Node& AddChild(std::string_view childName, Vec3 at = Vec3{0}, bool startsActive = true);
  /// Adds a child that `fill` builds; its creation hooks run once it is complete.
  Node& Instantiate(std::string_view childName, const Template& fill);
  /// Null only for the root of a scene.
  Node* Parent() const { return parent; }
  /// A copy, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  /// The descendant at "A/B/C", active or not; null when there is none.
  Node* Find(std::string_view path) const;
  /// The names from below the scene's root down to here, joined by "/".
  std::string Path() const;
  /// True for the node itself too.
  bool IsWithin(const Node& ancestor) const;
  /// Moves the node and keeps its local pose.
  void SetParent(Node& newParent);
  /// Moves the node and keeps where and how it appears on the screen.
  void SetParentKeepingPose(Node& newParent);

  /// Its own switch.
  bool IsActive() const { return active; }
  bool IsActiveInTree() const { return activeInTree; }
  void SetActive(bool on);

  /// Turns the node inactive and unlisted now, and frees it at the end of the step.
  void Destroy();
  bool IsDestroyed() const;

  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto* component = new T(std::forward<Args>(args)...);
    // Only components that override a hook of the step are visited for it.
    constexpr bool kNoEachStep = requires { requires std::same_as<decltype(&T::EachStep), Hook>; };
    constexpr bool kNoAfterStep =
        requires { requires std::same_as<decltype(&T::AfterStep), Hook>; };
    Adopt(component, !kNoEachStep, !kNoAfterStep);
    return *component;
  }

  /// The first component of that kind, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* found = As<T>(*component)) return found;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    for (const auto& component : components) {
      if (T* found = As<T>(*component)) all.push_back(found);
    }
    return all;
  }
  /// On this node or the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }
  /// On this node and below it, parents first.
  template <class T>
  std::vector<T*> GetInChildren(bool withInactive = false) const {
    std::vector<T*> all = GetAll<T>();
    for (const Node* child : Children()) {
      if (!child->active && !withInactive) continue;
      for (T* found : child->GetInChildren<T>(withInactive)) all.push_back(found);
    }
    return all;
  }

  /// Calls every component of this node that has registered the name. An inactive node hears
  /// nothing, and an unknown name is silent.
  void Send(std::string messageName, const Message& message = {});
  bool HasReceiver(std::string_view messageName) const;

 private:
  friend class World;
  using Hook = void (Component::*)();

  Node() = default;

  template <class T>
  static T* As(Component& component) {
    return component.doomed ? nullptr : dynamic_cast<T*>(&component);
  }

  void Adopt(Component* component, bool eachStep, bool afterStep);
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);

  Node* parent = nullptr;
  float angle = 0, cosine = 1, sine = 0;
  bool active = false;
  bool activeInTree = false;
  bool doomed = false;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
};

}  // namespace engine
