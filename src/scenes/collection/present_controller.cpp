/*
 * Plays the opening of a capsule and presents the picture drawn from it. BallOpenAnimetion shows
 * the closed capsule, waits until openWaitFlg is cleared, opens it, draws a picture and leaves its
 * entrance to RaisePicture. The input manager sits on the same node and turns button messages into
 * a call on its listener or a change of scene.
 */
#include "scenes/collection/present_controller.h"

#include "app/transition_controller.h"
#include "data/server_art_data.h"
#include "server/kk_asset_bundle_manager.h"
#include "table/capsule.h"
#include "tween/my_tween.h"

namespace scenes {
namespace {

using data::ServerArtData;
using engine::Seconds;
using engine::Vec3;
using tween::MyTween;

constexpr float kLightStart = 0.33f, kOpeningTime = 0.8f;
constexpr float kRiseTime = 0.8f, kShownTime = 1, kSettleTime = 0.5f;
constexpr float kPictureScale = 0.75f, kSeedScale = 0.01f;
constexpr Vec3 kRise{0, 200, 0}, kSettleRise{0, 30, 0}, kSettledScale{0.5f, 0.5f, 1};

// The sprite's present position and scale are the goal, so they must be final before the call. A
// sprite at height 50 starts at -150, at a hundredth of its size and transparent.
void GrowIntoPlace(toolkit::Sprite& sprite) {
  engine::Node& node = sprite.GetNode();
  const Vec3 place = std::exchange(node.position, node.position - kRise);
  const Vec3 scale = std::exchange(node.scale, node.scale * kSeedScale);
  sprite.color.a = 0;
  MyTween::Add(node, kRiseTime).FadeIn().Move(place).Scale(scale);
}

}  // namespace

PresentInputManager::PresentInputManager() {
  Receive("OnButtonGacha", [this](const engine::Message&) {
    if (listener) listener->OnGacha();
  });
  // The name serves as both message suffix and level name: "OnButtonTitle" loads "Title".
  for (const std::string scene : {"Title", "Collection", "Game"}) {
    Receive("OnButton" + scene,
            [scene](const engine::Message&) { app::TransitionController::LoadLevel(scene); });
  }
  Receive("OnButtonDialogOk", [](const engine::Message&) {});
}

void PresentController::WhenCreated() {
  inputManager = GetNode().Add<PresentInputManager>();
  inputManager->listener = this;
}

engine::Routine PresentController::BallOpenAnimetion() {
  messageSprite->SetActive(true);
  gachaOpen->SetActive(true);
  gachaOpenAnime->Sample(table::kCapsuleLightClip, 0);
  ballSeparate->Play(table::kCapsuleClosedClip);
  openWaitFlg = true;
  while (openWaitFlg) co_await engine::NextFrame{};

  messageSprite->SetActive(false);
  ballCollider->SetActive(false);
  ballSeparate->Play(table::kCapsuleOpenClip);
  gachaOpenAnime->Play(table::kCapsuleLightClip, kLightStart);
  co_await Seconds{kOpeningTime};

  const data::ArtPtr art = ServerArtData::instance().DrawLotsArtData(data::CollectionType::NORMAL,
                                                                     data::ArtRank::RANK_B);
  // When the draw yields nothing, the picture is skipped and the capsule is still put away.
  if (art) co_await RaisePicture(art);
  gachaOpen->SetActive(false);
}

engine::Routine PresentController::RaisePicture(data::ArtPtr art) {
  const data::ArtGroupPtr group = ServerArtData::instance().GetArtGroupData(art->artId);
  artDataSp->SetArtSprite(server::KkAssetBundleManager::LoadUIAtlas(group->groupName),
                          group->artRank, ServerArtData::ART_ITEM_PREFIX + art->artId,
                          kPictureScale);
  // Touches stay off until the tile has settled at the end.
  artDataSp->collider->SetEnabled(false);
  GrowIntoPlace(*artDataSp->art);
  GrowIntoPlace(*artDataSp->frame);
  // The rise takes 0.8 of this second, so the picture rests for about 0.2 before the whole tile
  // moves on.
  co_await Seconds{kShownTime};

  engine::Node& tile = artDataSp->GetNode();
  MyTween::Add(tile, kSettleTime).Move(tile.position + kSettleRise).Scale(kSettledScale);
  co_await Seconds{kSettleTime};
  artDataSp->collider->SetEnabled(true);
}

}  // namespace scenes
