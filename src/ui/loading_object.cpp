#include "ui/loading_object.h"

#include "engine/screen.h"
#include "tween/my_tween.h"
#include "ui/theme.h"

namespace ui {

using tween::MyTween;

void LoadingObject::WhenEnabled() {
  constexpr float kFullTurn = 359.999f;
  const engine::Screen& screen = engine::Screen::Current();
  engine::Node& node = GetNode();
  const engine::Ref<toolkit::Sprite> sprite = node.Get<toolkit::Sprite>();
  node.position = {(screen.rootWidth - sprite->width) / 2.f,
                   (sprite->height - screen.rootHeight) / 2.f, 0};
  node.SetAngle(0);
  MyTween::Add(node, 1, 0, MyTween::LOOP).Rotate(kFullTurn, MyTween::EaseLiner);
}

void LoadingObject::WhenDisabled() {
  MyTween::ClearOn(GetNode());
  GetNode().SetAngle(0);
}

engine::Node& AddLoadingSign(engine::Node& parent) {
  engine::Node& node =
      toolkit::AddSprite(parent, "Loading", {.atlas = "UI", .sprite = "loading"}).GetNode();
  node.SetActive(false);
  node.Add<toolkit::Panel>(kLoadingPanel);
  node.Add<LoadingObject>();
  return node;
}

}  // namespace ui
