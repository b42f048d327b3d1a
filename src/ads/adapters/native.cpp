/*
 * Forwards banner calls to an object of the platform and works out banner sizes from the shape of
 * the screen. The object is made with the component and released with it; without one, the calls
 * do nothing. The size functions are static and need no object, so other adapters use them too.
 */
#include "ads/adapters/native.h"

#include "base/log.h"
#include "engine/screen.h"

namespace ads {
namespace {

using AspectType = AdPluginNative::AspectType;

// Both bounds are exclusive. The table is searched in order and its upper bounds rise, so each row
// takes only what the rows before it left.
struct Aspect {
  float above, below;
  AspectType type;
  std::string_view name;
};

/// The first that fits.
constexpr Aspect kAspects[] = {
    {1.3f, 1.4166667f, AspectType::iPad, "iPad"},
    {0, 1.6375f, AspectType::iPhone4, "iPhone4"},
    {0, 1.7763889f, AspectType::iPhone5, "iPhone5"},
    {0, 1.7782222f, AspectType::iPhone6p, "iPhone6p"},
    {0, 1.8f, AspectType::iPhone6, "iPhone6"},
};
constexpr Aspect kUnknownAspect{0, 0, AspectType::Unknown, "Unknown"};

constexpr engine::Vec2 kTabletBanner{768, 90}, kPhoneBanner{320, 50};

}  // namespace

AspectType AdPluginNative::GetAspectType() {
  const engine::Screen& screen = engine::Screen::Current();
  const auto [small, large] = std::minmax(screen.width, screen.height);
  // Long side over short, so turning the device changes nothing. 1024 by 768 gives 1.333, an iPad;
  // 1136 by 640 gives 1.775, which passes the first two rows and fits iPhone5. From 1.8 upwards
  // the result is Unknown.
  const float ratio = static_cast<float>(large) / small;
  const Aspect* found = std::ranges::find_if(
      kAspects, [ratio](const Aspect& each) { return each.above < ratio && ratio < each.below; });
  const Aspect& aspect = found != std::end(kAspects) ? *found : kUnknownAspect;
  base::LogInfo("w={},h={},aspect={},result={}", small, large, ratio, aspect.name);
  return aspect.type;
}

engine::Vec2 AdPluginNative::GetBannerSize() {
  const engine::Screen& screen = engine::Screen::Current();
  const engine::Vec2 size = GetAspectType() == AspectType::iPad ? kTabletBanner : kPhoneBanner;
  // Scales both sides alike: on a screen of 640 by 1136, the phone banner of 320 by 50 becomes 640
  // by 100. An Unknown shape uses the phone banner.
  return size * (std::min(screen.width, screen.height) / size.x);
}

void AdPluginNative::WhenCreated() {
  AdPlugin::WhenCreated();
  adInstance = engine::Provided<device::NativeAdverts>().CreateObject(
      pluginClassName(), GetNode().name, engine::IsDebugBuild());
}

void AdPluginNative::WhenDestroyed() {
  // Empties the member before onDestroy(), and the object itself is deleted at the end of the
  // statement.
  if (adInstance) std::exchange(adInstance, nullptr)->onDestroy();
}

void AdPluginNative::WhenPaused(bool paused) {
  if (adInstance) adInstance->onPause(paused);
}

void AdPluginNative::CreateBanner(Position position) {
  // The position crosses over as a bare number, so the order of the enumerators is part of the
  // contract with the platform.
  if (adInstance) adInstance->createBanner(static_cast<int>(position));
}

void AdPluginNative::DestroyBanner() {
  if (adInstance) adInstance->destroyBanner();
}

void AdPluginNative::SetVisible(bool visible) {
  if (adInstance) adInstance->setVisibleBanner(visible);
}

void AdPluginNative::Reload() {
  if (adInstance) adInstance->reloadBanner();
}

}  // namespace ads
