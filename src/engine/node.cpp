/*
 * Keeps the scene tree: poses, ownership and activity. Poses are stored relative to the parent and
 * combined on demand by walking up to the root. Switching, moving or destroying a node ends in
 * `RefreshActivity`, which first settles the flags of the whole subtree and then lets the affected
 * components run their hooks. Destroyed nodes stay in the tree, marked, until the step ends, so
 * lookups skip them.
 */
#include "engine/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/guard.h"
#include "engine/world.h"

namespace engine {
namespace {

// Depth is a plain sum of z up the tree; neither scale nor angle touches it.
float WorldZ(const Node* node) { return node ? node->position.z + WorldZ(node->Parent()) : 0; }

/// Makes right angles exact, so that a side turned upside down keeps its cards on whole units.
float Tidy(float value) { return std::abs(value) < 1e-6f ? 0 : value; }

}  // namespace

Node::~Node() { Expire(); }

void Node::SetAngle(float degrees) {
  angle = WrapAngle(degrees);
  cosine = Tidy(std::cos(angle * kRadiansPerDegree));
  sine = Tidy(std::sin(angle * kRadiansPerDegree));
}

Transform Node::ToWorld() const {
  Transform toWorld = ToParent();
  for (const Node* above = parent; above; above = above->parent) {
    // The outer map stands on the left because the product applies its right side first.
    toWorld = above->ToParent() * toWorld;
  }
  return toWorld;
}

Vec3 Node::LocalToWorld(Vec3 point) const {
  return {ToWorld().Point(point), point.z + WorldZ(this)};
}

Vec3 Node::WorldToLocal(Vec3 point) const {
  return {ToWorld().Inverse().Point(point), point.z - WorldZ(this)};
}

float Node::WorldAngle() const { return WrapAngle(angle + (parent ? parent->WorldAngle() : 0)); }

// The flag can be set directly, without `RefreshActivity`, since a new node has no components or
// children to tell.
Node& Node::AddChild(std::string_view childName, Vec3 at, bool startsActive) {
  Node& child = *children.emplace_back(new Node);
  child.name = childName;
  child.layer = layer;
  child.position = at;
  child.parent = this;
  child.active = startsActive;
  child.activeInTree = startsActive && activeInTree;
  return child;
}

Node& Node::Instantiate(std::string_view childName, const Template& fill) {
  // Starting inactive holds back the hooks of everything `fill` adds; `SetActive` then releases
  // them, provided this node is active itself.
  Node& child = AddChild(childName, Vec3{0}, false);
  fill(child);
  child.SetActive(true);
  return child;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> listed;
  for (const auto& child : children) {
    if (!child->doomed) listed.push_back(child.get());
  }
  return listed;
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    if (child->doomed || child->name != path.substr(0, slash)) continue;
    // The first living child with the name decides: for "A/B", a second child called A is not
    // tried when the first has no B.
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

std::string Node::Path() const {
  // The root's name is left out, except when the root itself is asked.
  return parent && parent->parent ? parent->Path() + "/" + name : name;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Node::SetParent(Node& newParent) {
  if (parent == &newParent) return;
  // A root has no parent to be taken from, and a node below itself would form a ring that owns
  // itself.
  if (!parent || newParent.IsWithin(*this)) throw std::logic_error("cannot move " + Path());
  // `Detach` searches the old parent's children, so `parent` may change only afterwards.
  newParent.children.push_back(Detach());
  parent = &newParent;
  RefreshActivity();
}

void Node::SetParentKeepingPose(Node& newParent) {
  if (parent == &newParent) return;
  position = newParent.WorldToLocal(WorldPosition());
  SetAngle(WorldAngle() - newParent.WorldAngle());
  const Vec2 from = parent->ToWorld().Scale();
  const Vec2 to = newParent.ToWorld().Scale();
  // Moving from a parent of world scale 2 to one of 4 halves the node's own scale. A collapsed new
  // parent would mean dividing by zero, so the scale then stays.
  if (to.x != 0 && to.y != 0) scale *= Vec3{from / to, 1};
  // Comes last, because the world pose above is read through the old parent.
  SetParent(newParent);
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
  // Ownership is taken out before the erase, which would otherwise delete the node.
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

void Node::SetActive(bool on) {
  active = on;
  RefreshActivity();
}

void Node::Destroy() {
  if (std::exchange(doomed, true)) return;
  World::Current().Condemn(*this);
  RefreshActivity();
}

// Looks upwards because `Destroy` marks only the top node of what it condemns.
bool Node::IsDestroyed() const { return doomed || (parent && parent->IsDestroyed()); }

void Node::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  // Hooks run in order of creation, wherever the components sit in the tree.
  std::ranges::sort(affected, {}, &Component::serial);
  for (Component* component : affected) component->Refresh();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool now = active && !doomed && (!parent || parent->activeInTree);
  // No change here means none below, as this flag is all that the children take from above.
  // Switching on a node under an inactive parent therefore stops at once.
  if (std::exchange(activeInTree, now) == now) return;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) child->SpreadActivity(affected);
}

void Node::Adopt(Component* component, bool eachStep, bool afterStep) {
  components.emplace_back(component);
  component->node = this;
  World::Current().Register(*component, eachStep, afterStep);
  // Must follow the lines above: the hooks it may run can already call `GetNode`.
  component->Refresh();
}

void Node::Send(std::string messageName, const Message& message) {
  if (!activeInTree) return;
  for (Component* component : GetAll<Component>()) {
    const auto receiver =
        std::ranges::find(component->receivers, messageName, &Component::Receiver::name);
    if (receiver == component->receivers.end()) continue;
    // The handler is copied because it may register another name, which can move the entries in
    // memory.
    Guarded([handler = receiver->handler, &message] { handler(message); });
  }
}

// Unlike `Send`, this ignores activity, so an inactive node can answer true.
bool Node::HasReceiver(std::string_view messageName) const {
  return std::ranges::any_of(GetAll<Component>(), [messageName](const Component* component) {
    return std::ranges::count(component->receivers, messageName, &Component::Receiver::name) > 0;
  });
}

}  // namespace engine
