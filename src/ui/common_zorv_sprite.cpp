#include "ui/common_zorv_sprite.h"

#include "base/log.h"
#include "data/utility.h"
#include "tween/my_tween.h"
#include "ui/koikard_util.h"

namespace ui {

CommonZorvSprite& CommonZorvSprite::CreateObject(engine::Node& parentObj, bool activeFlg) {
  return data::Utility::CreateObject<CommonZorvSprite>(parentObj, activeFlg);
}

void CommonZorvSprite::Init(engine::AtlasPtr newAtlas, std::string_view spName) {
  sp = GetNode().GetOrAdd<toolkit::Sprite>();
  SetImage(std::move(newAtlas), spName, true);
  SetDepth(0);
}

void CommonZorvSprite::Init(std::string_view atlasName, std::string_view spName) {
  Init(KoikardUtil::LoadResourceAtlas(atlasName), spName);
}

void CommonZorvSprite::SetImage(engine::AtlasPtr newAtlas, std::string_view spName,
                                bool canMakePixelPerfectFlg) {
  if (!sp) base::LogDebug("sp null name:{} spName:{}", GetNode().name, spName);
  atlas = std::move(newAtlas);
  sp->SetAtlas(atlas);
  SetImage(spName, canMakePixelPerfectFlg);
}

void CommonZorvSprite::SetImage(std::string_view spName, bool canMakePixelPerfectFlg) {
  if (spName.empty()) return sp->SetAtlas(nullptr);
  if (!isSetAtlas()) sp->SetAtlas(atlas);
  if (!isSetAtlas()) return;
  const engine::Vec3 scale = GetNode().scale;
  sp->SetSpriteName(spName);
  if (canMakePixelPerfectFlg) sp->MakePixelPerfect();
  GetNode().scale = scale;
}

void CommonZorvSprite::SetPivot(toolkit::Pivot pivot) {
  sp->pivot = pivot;
  GetNode().position = {};
}

int CommonZorvSprite::SetDepth(int depth) {
  sp->depth = depth;
  return depth + 1;
}

void CommonZorvSprite::SetColor(engine::Color color) {
  sp->color = color;
  tween::MyTween::ClearOn(GetNode());
}

void CommonZorvSprite::Fade(float startAlpha, float endAlpha, float time) {
  sp->color.a = startAlpha;
  tween::MyTween::Add(GetNode(), time).Fade(endAlpha);
}

}  // namespace ui
