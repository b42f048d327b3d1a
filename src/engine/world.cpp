/*
 * Runs the life of scenes and components. Each step starts new components, runs the update hooks
 * and routines in a fixed order, then buries what was destroyed, and last performs the scene
 * loads. Destruction is deferred: `Condemn` only queues, and `Bury` calls the hooks and frees the
 * memory. That is why the raw pointers in the component lists stay usable while hooks run.
 */
#include "engine/world.h"

#include <algorithm>

#include "engine/guard.h"
#include "engine/scenes.h"

namespace engine {

// The unnamed scene gives `ActiveScene` something to return before the first load.
World::World() : persistent(MakeRoot("Persistent", true)) { scenes.push_back(MakeRoot("", true)); }

World& World::Current() { return *Runtime::Current().world; }

std::unique_ptr<Node> World::MakeRoot(std::string name, bool active) {
  std::unique_ptr<Node> root(new Node);
  root->name = std::move(name);
  root->active = root->activeInTree = active;
  return root;
}

void World::Register(Component& component, bool eachStep, bool afterStep) {
  component.serial = ++serials;
  all.push_back(&component);
  if (eachStep) stepping.push_back(&component);
  if (afterStep) afterStepping.push_back(&component);
}

void World::Step() {
  RunStarts();
  RunHook(stepping, &Component::EachStep);
  scheduler.ResumeDue();
  // Again, so that components made by the updates and routines are started before the
  // after-updates.
  RunStarts();
  RunHook(afterStepping, &Component::AfterStep);
  scheduler.ResumeAtEndOfFrame();
  Bury();
  // Takes the queue out first: a load that is requested while these are performed waits for the
  // next step.
  for (const Load& load : std::exchange(loads, {})) Perform(load);
}

void World::RunHook(const std::vector<Component*>& components, void (Component::*hook)()) {
  // By index, and only up to the present end: a hook may add components.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i];
    if (component->live && component->started) Guarded([=] { (component->*hook)(); });
  }
}

void World::RunStarts() {
  while (!unstarted.empty()) {
    auto batch = std::exchange(unstarted, {});
    // Must come before the partition, whose test uses each reference and would throw on an empty
    // one.
    std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
    std::ranges::stable_partition(batch, [](const auto& each) { return !each->StartsLast(); });
    for (const Ref<Component>& component : batch) {
      // Marked before the hook runs, so a component that was queued twice, or whose hook throws,
      // is not started again.
      if (!component->live || std::exchange(component->started, true)) continue;
      Guarded([&component] { component->WhenStarted(); });
    }
  }
}

void World::Bury() {
  const auto goes = [](const Component* each) { return each->doomed || each->node->IsDestroyed(); };
  const auto condemned = [this] { return doomedNodes.size() + doomedComponents.size(); };
  // Repeats until all is quiet: a destruction hook, or a local of a routine that is freed, may
  // destroy further things, and may move nodes into a dying tree or out of it.
  for (bool stirred = true; stirred;) {
    const size_t before = condemned();
    std::vector<Component*> dying;
    dying.reserve(doomedComponents.size());
    for (const Ref<Component>& component : doomedComponents) dying.push_back(component.Get());
    for (const Ref<Node>& node : doomedNodes) {
      for (Component* component : node->GetInChildren<Component>(true)) dying.push_back(component);
    }
    stirred = false;
    for (Component* component : dying) {
      // Checked again at this point, as an earlier hook may have moved the node out of the dying
      // tree. Clearing `created` keeps the hook to one run, even for a component that was
      // condemned both by itself and with its node.
      if (!goes(component) || !std::exchange(component->created, false)) continue;
      Guarded([component] { component->WhenDestroyed(); });
      stirred = true;
    }
    scheduler.Sweep();
    // The queues only grow during this loop, so a changed count means that something new was
    // condemned, perhaps by the sweep alone.
    stirred |= condemned() != before;
  }
  if (condemned() == 0) return;

  // Has to precede the freeing below, since `goes` reads the components and their nodes.
  for (auto* list : {&all, &stepping, &afterStepping}) std::erase_if(*list, goes);
  for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
    if (!component) continue;  // it went with a neighbour
    std::erase_if(component->node->components, [](const auto& each) { return each->doomed; });
  }
  for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
    if (node && node->parent) node->Detach();
  }
  // Scene roots have no parent to be detached from; they are freed here.
  std::erase_if(scenes, [](const auto& scene) { return scene->doomed; });
}

void World::Perform(const Load& load) {
  const auto layout = layouts.find(load.name);
  if (layout == layouts.end()) {
    base::LogError("there is no scene named '{}'", load.name);
    return;
  }
  // The new root exists before the old ones go, so that there always is an active scene.
  Node& root = *scenes.emplace_back(MakeRoot(load.name, false));
  if (!load.additive) {
    for (const auto& scene : scenes) {
      if (scene.get() != &root) scene->Destroy();
    }
    // The old scenes go before the layout runs, so their destruction hooks precede the new
    // creation hooks. It also moves the new root to the front, where `ActiveScene` looks.
    Bury();
  }
  Guarded([&] { layout->second(root); });
  // The root was inactive while the layout filled it; activating it now lets the creation hooks
  // see a complete scene.
  root.SetActive(true);
  // Started now, so that the scene is never drawn before its sliders and lists are in place.
  RunStarts();
}

void World::NotifyPause(bool paused) {
  // Iterates over a copy, because a hook may add components and make `all` reallocate.
  for (Component* component : std::vector(all)) {
    if (component->live) Guarded([=] { component->WhenPaused(paused); });
  }
}

void World::Close() { scheduler = {}; }

void RegisterScene(std::string name, Template layout) {
  World::Current().layouts[std::move(name)] = std::move(layout);
}

// Discards everything queued so far: additive B followed by A loads only A, while A followed by
// additive B loads both.
void LoadScene(std::string name) { World::Current().loads = {{std::move(name), false}}; }

void LoadSceneAdditive(std::string name) {
  World::Current().loads.push_back({std::move(name), true});
}

bool IsSceneLoadPending() { return !World::Current().loads.empty(); }

Node& ActiveScene() { return *World::Current().scenes.front(); }

Node* FindScene(std::string_view name) {
  for (const auto& scene : World::Current().scenes) {
    if (scene->name == name && !scene->IsDestroyed()) return scene.get();
  }
  return nullptr;
}

Node& PersistentRoot() { return *World::Current().persistent; }

}  // namespace engine
