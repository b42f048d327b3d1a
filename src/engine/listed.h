#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/runtime.h"

namespace engine {

/// Base of the components that must be found quickly: each is in `All()` while it is live.
/// A class that overrides the two hooks calls these as well.
template <class Self>
class Listed : public Component {
 public:
  /// Copy it before calling out to code that may enable or disable one.
  static std::vector<Self*>& All() { return Singleton<std::vector<Self*>>(); }

 protected:
  void WhenEnabled() override { All().push_back(static_cast<Self*>(this)); }
  void WhenDisabled() override { std::erase(All(), this); }

 private:
  friend Self;
  Listed() = default;
};

}  // namespace engine
