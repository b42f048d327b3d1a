#pragma once

#include <functional>

#include "data/art.h"
#include "toolkit/sprite.h"
#include "toolkit/touch.h"

namespace table {

/// One picture of the collection in the frame of its rank.
class ArtDataSprite final : public toolkit::TouchHandler {
 public:
  using PressAction = std::function<void(ArtDataSprite& tile, bool pressed)>;
  using DragAction = std::function<void(engine::Vec2 delta)>;

  static constexpr engine::Color DARK_COLOR{0.3f, 0.3f, 0.3f, 1};
  static constexpr engine::Vec3 ART_POSITION_ADJUST{0, 0, -20};
  static constexpr engine::Vec3 FRAME_POSITION_ADJUST{0, 0, 3};
  static constexpr engine::Vec3 FRAME_ADD_SCALE{40, 40, 0};

  /// Shows the tile. Where the atlas is null or lacks the picture, the frame stays empty.
  void SetArtSprite(engine::AtlasPtr atlus, data::ArtRank artRank, std::string_view spriteName,
                    float scale);
  /// The looks of a picture that is owned, and of one that is not and takes no touches.
  void SetOpen() { SetOwned(true); }
  void SetClose() { SetOwned(false); }
  void SetHitSize();
  /// The picture's size as it is shown.
  engine::Vec3 GetArtSetScale() const;
  engine::Vec2 ArtSize() const { return {art->width, art->height}; }
  bool IsLandscape() const { return art->width > art->height; }

  /// Gives another tile this picture at its own size, and leaves that tile's holder alone.
  void CopySprite(ArtDataSprite& artDataSp) const;
  void CopySpriteDataAndSize(ArtDataSprite& artDataSp) const;

  void SetPressAction(PressAction action) { onPressAction = std::move(action); }
  void SetDragAction(DragAction action) { onDragAction = std::move(action); }

  /// The factor that fits a size into a box.
  static float FitRate(engine::Vec2 size, engine::Vec2 box) {
    return std::min(box.x / size.x, box.y / size.y);
  }
  /// The factor that fills the screen with a picture, turned on its side or upright.
  static float CalcBigRate(engine::Vec2 artScale, bool rotFlg);
  /// Enlarges the picture alone to fill the screen, around a place in the holder. The tile takes no
  /// touches until `onFinish`, and then over `hitSize`.
  void ZoomIn(engine::Vec3 to, engine::Vec2 hitSize, std::function<void()> onFinish = {});
  void ZoomOut(std::function<void()> onFinish = {});

  /// Holds the picture and the frame; its scale is the picture's.
  engine::Ref<engine::Node> artSet;
  engine::Ref<toolkit::Sprite> art, frame;
  engine::Ref<engine::Collider> collider;
  PressAction onPressAction;
  DragAction onDragAction;

 private:
  void OnPress(bool pressed) override;
  void OnDrag(engine::Vec2 delta) override;
  void SetOwned(bool owned);
  void SetPicture(engine::AtlasPtr atlas, std::string_view spriteName, std::string_view frameName);
};

/// The name plate under a tile.
class ArtInfoSprite final : public engine::Component {
 public:
  static constexpr engine::Color DARK_COLOR = ArtDataSprite::DARK_COLOR;

  void SetOpen() { plateSprite->color = engine::kWhite; }
  void SetClose() { plateSprite->color = DARK_COLOR; }
  void SetNew(bool enable) { newSprite->SetEnabled(enable); }

  engine::Ref<toolkit::Sprite> plateSprite, newSprite;
};

/// Each takes two depths.
ArtDataSprite& AddArtDataSprite(engine::Node& parent, std::string_view name, engine::Vec2 at,
                                int depth);
ArtInfoSprite& AddArtInfoSprite(engine::Node& parent, std::string_view name, engine::Vec2 at,
                                int depth);

}  // namespace table
