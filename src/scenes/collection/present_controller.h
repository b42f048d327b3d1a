#pragma once

#include "engine/animation.h"
#include "table/art_data_sprite.h"

namespace scenes {

/// Hears the buttons of the stand-alone present.
class PresentInputManager final : public engine::Component {
 public:
  class InputEventListener {
   public:
    virtual void OnGacha() = 0;
    virtual void OnArtSelect() = 0;

   protected:
    ~InputEventListener() = default;
  };

  PresentInputManager();

  /// Must live as long as the relay.
  InputEventListener* listener = nullptr;
};

/// A capsule that opens on a picture of rank B, which is shown and not given. Nothing in the game
/// leads here: the present for a win is the table's own.
class PresentController final : public engine::SceneController,
                                private PresentInputManager::InputEventListener {
 public:
  engine::Ref<engine::Node> ballCollider, gachaOpen, messageSprite;
  engine::Ref<engine::Animation> ballSeparate, gachaOpenAnime;
  engine::Ref<table::ArtDataSprite> artDataSp;

 private:
  void WhenCreated() override;
  void WhenStarted() override { StartRoutine(BallOpenAnimetion()); }
  void OnGacha() override { openWaitFlg = false; }
  void OnArtSelect() override {}

  engine::Routine BallOpenAnimetion();
  engine::Routine RaisePicture(data::ArtPtr art);

  engine::Ref<PresentInputManager> inputManager;
  bool openWaitFlg = false;
};

void BuildPresentScene(engine::Node& root);

}  // namespace scenes
