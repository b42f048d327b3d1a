/*
 * Builds a scene from pictures, texts and controls under one root. A click on the button sends its
 * message to the root, where the counter raises its number, shows it, plays a sound and logs it.
 * Log lines that begin with "heard" let an observer outside the scene follow what reached it.
 */
#include "support/sample_scene.h"

#include "base/log.h"
#include "engine/audio.h"
#include "toolkit/build.h"
#include "toolkit/button.h"
#include "toolkit/text_field.h"

namespace support {
namespace {

using engine::Font;
using engine::Node;
using namespace toolkit;

class Counter final : public engine::Component {
 public:
  // The name must match the message given to the button in `AddControls`.
  explicit Counter(Label& label) : label(label) { Receive("OnCount", &Counter::OnCount); }

 private:
  void OnCount() {
    // Raised before it is shown, so the first click turns "0" into "1" and logs 1.
    label->text = std::to_string(++count);
    GetNode().GetOrAdd<engine::AudioSource>().PlayOneShot({"Sounds/Se/se_decide01"}, 1);
    base::LogInfo("heard click {}", count);
  }
  void EachStep() override {
    if (!engine::Input::Current().WasBackReleased(GetNode())) return;
    base::LogInfo("heard back");
    engine::Quit();
  }
  void WhenStarted() override { base::LogInfo("heard start"); }
  void WhenPaused(bool paused) override { base::LogInfo("heard paused {}", paused); }

  engine::Ref<Label> label;
  int count = 0;
};

void AddPictures(Node& root) {
  AddSprite(root, "Felt", {.atlas = "Backgrounds", .sprite = "felt", .depth = -1});
  AddSprite(root, "Large", {"Game", "card_1_1", {-200, 400}, {180, 290}});
  AddSprite(root, "Small", {"Game", "card_3_1", {-40, 400}, {45, 72}});
  AddSprite(root, "Turned", {"Game", "card_8_1", {80, 400}}).GetNode().SetAngle(20);
  Node& list = AddPanel(root, "List", 1, {230, 400}, {100, 60}).GetNode();
  AddSprite(list, "Clipped", {"Game", "card_11_1"});
  // Lies 300 below the middle of the small list, outside its clip, yet has a collider, so touches
  // on a clipped picture can be tried too.
  AddSprite(list, "Beyond", {"Game", "card_12_1", {0, -300}}).FitCollider();
}

void AddTexts(Node& root) {
  float y = 200;
  for (const Font font : {Font::Gothic, Font::GothicBold, Font::Mincho, Font::Brush}) {
    AddLabel(root, "Plain",
             {.text = "猪鹿蝶、こいこい！ Ajgy 12文 ①♪", .at = {0, y}, .font = font});
    AddLabel(root, "Outlined",
             {.text = "花見で一杯 五光",
              .at = {0, y - 50},
              .font = font,
              .fontSize = 48,
              .effect = Label::Effect::Outline});
    y -= 110;
  }
}

void AddControls(Node& root) {
  // Sits on the root because the button addresses its message there.
  root.Add<Counter>(AddLabel(root, "Count", {.text = "0", .at = {0, -400}}));
  Sprite& button = AddSprite(root, "Button", {"UI", "button_main", {200, -400}, {120, 80}});
  button.FitCollider();
  button.GetNode().Add<Button>(root, "OnCount");

  Label& name = AddLabel(root, "Name", {.at = {-200, -400}, .size = {200, 60}});
  name.FitCollider();
  auto& field = name.GetNode().Add<TextField>(name);
  // The callback is kept in the field that it refers to, so the reference does not outlive its
  // target.
  field.onSubmit = [&field] { base::LogInfo("heard name {}", field.Value()); };
}

}  // namespace

void BuildSampleScene(Node& root) {
  AddPictures(root);
  AddTexts(root);
  AddControls(root);
}

}  // namespace support
