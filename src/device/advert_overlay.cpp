#include "device/advert_overlay.h"

#include "engine/input.h"
#include "engine/screen.h"
#include "toolkit/build.h"

namespace device {
namespace {

constexpr int kCameraDepth = 100;
constexpr int kBehindAllWidgets = -100;

}  // namespace

engine::Node& AddAdvertNode(engine::Node& parent, std::string_view name, AdvertDepth depth) {
  engine::Node& node = parent.AddChild(name);
  node.layer = engine::Layer::Overlay;
  node.Add<engine::Camera>(engine::Layer::Overlay, kCameraDepth);
  node.Add<toolkit::Panel>(static_cast<int>(depth));
  return node;
}

void ShieldScreen(engine::Node& node) {
  node.Add<engine::InputShield>();
  toolkit::AddSprite(node, "Shield",
                     {.atlas = "UI",
                      .sprite = "fade",
                      .size = RootSize() * 2.f,
                      .depth = kBehindAllWidgets,
                      .color = engine::Color::Hex(0x17110f)})
      .FitCollider();
}

engine::Vec2 RootSize() {
  const engine::Screen& screen = engine::Screen::Current();
  return {screen.rootWidth, screen.rootHeight};
}

}  // namespace device
