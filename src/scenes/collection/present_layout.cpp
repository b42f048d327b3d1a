/*
 * Builds the stand-alone present: the capsule stands on its stage in one panel, and a second panel
 * in front holds the headline, the prompt, the exits and the picture. The controller is created
 * before the parts, because the buttons need its node as their target and its fields receive the
 * nodes that it works with later. The picture starts switched off, so that the capsule is seen
 * first.
 */
#include "scenes/collection/present_controller.h"
#include "table/capsule.h"
#include "ui/theme.h"

namespace scenes {
namespace {

using engine::Node;
using engine::Vec2;
using toolkit::AddSprite;

constexpr int kStagePanel = 1, kFrontPanel = 2;
constexpr Vec2 kPedestal{0, -130};
constexpr float kBallModelScale = 44160;

void AddExits(Node& front, Node& receiver) {
  const auto add = [&](const std::string& scene, const char* caption, const ui::ButtonLook& look,
                       Vec2 at) {
    // The scene name serves twice: as the name of the button's node and as the end of its message,
    // so "Title" sends "OnButtonTitle".
    ui::AddButton(front, scene,
                  {.look = look,
                   .caption = caption,
                   .at = at,
                   .message = "OnButton" + scene,
                   .target = receiver,
                   .sound = app::SoundManager::DECODE});
  };
  add("Game", "txt_gamestart", ui::kMainButton, {0, -330});
  add("Title", "txt_title", ui::kSubButton, {-126, -425});
  add("Collection", "txt_collection", ui::kSubButton, {126, -425});
}

}  // namespace

void BuildPresentScene(Node& root) {
  Node& main = ui::AddSceneFrame(root).main;
  Node& receiver = root.AddChild("PresentController");
  auto& scene = receiver.Add<PresentController>();

  const table::CapsuleStage stage = table::AddCapsuleStage(main, kPedestal, kStagePanel);
  stage.ball.position = table::SeatCapsule(stage.ball, kBallModelScale);
  scene.gachaOpen = stage.node;
  scene.ballSeparate = stage.ball.Get<engine::Animation>();
  scene.gachaOpenAnime = stage.light;

  Node& front = toolkit::AddPanel(main, "Front", kFrontPanel).GetNode();
  AddSprite(front, "Headline", {.atlas = "Table", .sprite = "present", .at = {0, 390}});
  scene.messageSprite =
      AddSprite(front, "Prompt", {.atlas = "Table", .sprite = "txt_touch", .at = {0, -240}})
          .GetNode();
  scene.ballCollider = front.AddChild("BallCollider");
  // The capsule is touched through this invisible square of 400 by 400, which lies in the front
  // panel.
  scene.ballCollider->Add<engine::Collider>(Vec2{400, 400});
  scene.ballCollider->Add<toolkit::Button>(receiver, "OnButtonGacha");

  // Enlarged, because the tile ends at half its size.
  Node& space = front.AddChild("TileSpace");
  space.scale *= 1.8f;
  scene.artDataSp = table::AddArtDataSprite(space, "Picture", {0, 10}, 1);
  scene.artDataSp->GetNode().SetActive(false);
  AddExits(front, receiver);
}

}  // namespace scenes
