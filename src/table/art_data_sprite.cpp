/*
 * Shows a framed picture as a tile that can be pressed, zoomed up and zoomed back. The picture and
 * its frame hang under `artSet`, whose scale sizes both, while the collider sits on the tile's own
 * node and has to be brought into line when that scale or the picture changes. `AddArtDataSprite`
 * builds these parts and has to come first, since the methods that show, copy or zoom a picture
 * reach through them; `SetArtSprite` then fills them in.
 */
#include "table/art_data_sprite.h"

#include "toolkit/build.h"
#include "tween/my_tween.h"

namespace table {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using tween::MyTween;

constexpr float kZoomTime = 0.6f;
/// The size of a picture that has not been loaded.
constexpr Vec2 kBlankSize{400, 300};

const char* FrameOf(data::ArtRank rank) {
  if (rank == data::ArtRank::RANK_S) return "waku_rank_s";
  return rank == data::ArtRank::RANK_A ? "waku_rank_a" : "waku_rank_b";
}

}  // namespace

void ArtDataSprite::SetArtSprite(engine::AtlasPtr atlus, data::ArtRank artRank,
                                 std::string_view spriteName, float scale) {
  GetNode().SetActive(true);
  SetPicture(std::move(atlus), spriteName, FrameOf(artRank));
  artSet->scale = Vec3{scale};
  SetHitSize();
}

void ArtDataSprite::SetPicture(engine::AtlasPtr atlas, std::string_view spriteName,
                               std::string_view frameName) {
  // A pack comes from outside, so a picture that it lacks is no fault of ours.
  art->SetAtlas(atlas && atlas->Find(spriteName) ? std::move(atlas) : nullptr);
  art->SetSpriteName(spriteName);
  // Gives a picture without an atlas a size of its own before the frame is measured around it
  // below.
  art->SetSize(kBlankSize.x, kBlankSize.y);
  art->MakePixelPerfect();
  art->GetNode().position = ART_POSITION_ADJUST;
  frame->SetSpriteName(frameName);
  frame->SetSize(art->width + FRAME_ADD_SCALE.x, art->height + FRAME_ADD_SCALE.y);
  frame->GetNode().position = FRAME_POSITION_ADJUST;
}

void ArtDataSprite::SetOwned(bool owned) {
  collider->SetEnabled(owned);
  art->SetEnabled(owned);
  frame->color = owned ? engine::kWhite : DARK_COLOR;
}

void ArtDataSprite::SetHitSize() { collider->size = GetArtSetScale(); }

// Gives a size in the tile's units, not a scale: the art's size times the scale of `artSet`, so
// 400 by 300 at a scale of 0.5 gives 200 by 150.
Vec3 ArtDataSprite::GetArtSetScale() const { return artSet->scale * Vec3{ArtSize(), 1}; }

void ArtDataSprite::CopySprite(ArtDataSprite& target) const {
  target.SetPicture(art->Atlas(), art->SpriteName(), frame->SpriteName());
}

void ArtDataSprite::CopySpriteDataAndSize(ArtDataSprite& target) const {
  CopySprite(target);
  // `SetPicture` has just reset the target's sizes, so they can only be copied after it.
  target.art->SetSize(art->width, art->height);
  target.frame->SetSize(frame->width, frame->height);
  target.artSet->scale = artSet->scale;
}

float ArtDataSprite::CalcBigRate(Vec2 artScale, bool rotFlg) {
  // A landscape picture is shown turned by a quarter, so its width runs along the longer side and
  // the box is swapped.
  return FitRate(artScale, rotFlg ? Vec2{900, 640} : Vec2{640, 900});
}

void ArtDataSprite::ZoomIn(Vec3 to, Vec2 hitSize, std::function<void()> onFinish) {
  collider->SetEnabled(false);
  frame->GetNode().SetActive(false);
  // The art is scaled inside `artSet`, so that scale is divided out: a wanted rate of 2 inside a
  // holder of 0.5 needs 4.
  const float holder = IsLandscape() ? artSet->scale.x : artSet->scale.y;
  MyTween& zoom = MyTween::Add(art->GetNode(), kZoomTime);
  zoom.Move(to).Scale(Vec3{CalcBigRate(ArtSize(), IsLandscape()) / holder});
  if (IsLandscape()) {
    art->GetNode().SetAngle(0);
    zoom.Rotate(-90);
  }
  zoom.OnFinish += [this, to, hitSize] {
    // The easing stops just short of its end, which would leave the picture askew.
    if (IsLandscape()) art->GetNode().SetAngle(-90);
    // `to` is measured inside `artSet` but the collider is outside it, so the point is scaled to
    // match.
    collider->center = to * artSet->scale;
    collider->size = hitSize;
    collider->SetEnabled(true);
  };
  zoom.OnFinish += std::move(onFinish);
}

void ArtDataSprite::ZoomOut(std::function<void()> onFinish) {
  collider->SetEnabled(false);
  frame->GetNode().SetActive(true);
  MyTween& zoom = MyTween::Add(art->GetNode(), kZoomTime);
  zoom.Move(ART_POSITION_ADJUST).Scale(Vec3{1});
  if (IsLandscape()) {
    // 270 is the same angle as the -90 that `ZoomIn` ends on, and going on to 360 brings the
    // picture upright by a quarter turn.
    art->GetNode().SetAngle(270);
    zoom.Rotate(360);
  }
  zoom.OnFinish += [this] {
    art->GetNode().SetAngle(0);
    collider->center = Vec2{0};
    SetHitSize();
    collider->SetEnabled(true);
  };
  zoom.OnFinish += std::move(onFinish);
}

void ArtDataSprite::OnPress(bool pressed) {
  // Calls a copy, so the action may replace or clear `onPressAction` while it is running.
  if (const PressAction action = onPressAction) action(*this, pressed);
}

void ArtDataSprite::OnDrag(Vec2 delta) {
  if (const DragAction action = onDragAction) action(delta);
}

ArtDataSprite& AddArtDataSprite(Node& parent, std::string_view name, Vec2 at, int depth) {
  Node& node = parent.AddChild(name, {at, 0});
  auto& tile = node.Add<ArtDataSprite>();
  tile.collider = node.Add<engine::Collider>();
  tile.artSet = node.AddChild("ArtSet");
  tile.frame = toolkit::AddSprite(*tile.artSet, "Frame",
                                  {.atlas = "UI", .sprite = "waku_rank_b", .depth = depth});
  tile.art = toolkit::AddSprite(*tile.artSet, "Art", {.size = kBlankSize, .depth = depth + 1});
  return tile;
}

ArtInfoSprite& AddArtInfoSprite(Node& parent, std::string_view name, Vec2 at, int depth) {
  Node& node = parent.AddChild(name, {at, 0});
  auto& plate = node.Add<ArtInfoSprite>();
  plate.plateSprite = toolkit::AddSprite(
      node, "Plate", {.atlas = "Collection", .sprite = "name_plate", .depth = depth});
  plate.newSprite = toolkit::AddSprite(
      node, "New", {.atlas = "UI", .sprite = "badge_new", .at = {-60, 0}, .depth = depth + 1});
  plate.SetNew(false);
  return plate;
}

}  // namespace table
