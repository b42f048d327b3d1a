#pragma once

#include <string_view>

#include "toolkit/sprite.h"

namespace ui {

/// A sprite for screens that are put together at run time. Here, as in the whole kit, a depth
/// setter returns the next free depth.
class CommonZorvSprite final : public engine::Component {
 public:
  static CommonZorvSprite& CreateObject(engine::Node& parentObj, bool activeFlg = true);

  void Init(engine::AtlasPtr newAtlas, std::string_view spName);
  void Init(std::string_view atlasName, std::string_view spName);

  void SetImage(engine::AtlasPtr newAtlas, std::string_view spName, bool canMakePixelPerfectFlg);
  /// An empty name shows nothing. The node's scale never changes.
  void SetImage(std::string_view spName, bool canMakePixelPerfectFlg);
  void SetImageSize(int width, int height) { sp->SetSize(width, height); }
  void SetSpriteType(toolkit::Sprite::Type type) { sp->type = type; }
  /// Also moves the node to its parent's origin.
  void SetPivot(toolkit::Pivot pivot);
  int SetDepth(int depth);

  /// These two stop a running fade and drop its handlers.
  void SetColor(engine::Color color);
  void SetAlpha(float alpha) { SetColor(sp->color.WithAlpha(alpha)); }
  void Fade(float endAlpha, float time) { Fade(sp->color.a, endAlpha, time); }
  void Fade(float startAlpha, float endAlpha, float time);

  int width() const { return sp ? sp->width : 0; }
  int height() const { return sp ? sp->height : 0; }
  const std::string& GetSpName() const { return sp->SpriteName(); }
  int GetDepth() const { return sp->depth; }
  engine::Color GetColor() const { return sp->color; }
  toolkit::Sprite& GetSprite() const { return *sp; }
  bool isSetAtlas() const { return sp->Atlas() != nullptr; }

 private:
  engine::Ref<toolkit::Sprite> sp;
  engine::AtlasPtr atlas;
};

}  // namespace ui
