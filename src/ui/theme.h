#pragma once

#include <string_view>

#include "app/sound_manager.h"
#include "toolkit/build.h"
#include "toolkit/button.h"
#include "ui/safe_layout.h"

/// The house style: the colours, and the pieces that every screen's layout is made of.
///
///     const ui::Dialog quit = ui::AddDialog(root, "Quit", {.heading = "確認"});
///     ui::AddBody(quit.node, "Message", {.text = "終了しますか？"});
///     ui::AddButton(quit.node, "Yes", {.look = ui::kMainButton, .caption = "txt_hai",
///                                      .at = quit.RightButton(), .message = "OnYes", .target =
///                                      root});
namespace ui {

using engine::Color;
using engine::Vec2;

/// Frames, and text on paper or gold.
inline constexpr Color kLacquer = Color::Hex(0x17110f);
inline constexpr Color kFelt = Color::Hex(0x1f4a3c);
inline constexpr Color kVermilion = Color::Hex(0xc8321e);
inline constexpr Color kGold = Color::Hex(0xd2a94e);
inline constexpr Color kIndigo = Color::Hex(0x2f3f86);
/// Text: ordinary, secondary, and headings and values.
inline constexpr Color kPaper = Color::Hex(0xf6efdd);
inline constexpr Color kFadedPaper = Color::Hex(0xcfc4ab);
inline constexpr Color kPaleGold = Color::Hex(0xf0dca6);

/// Widget depths within a panel. A button's caption lies one above the button.
inline constexpr int kBackgroundDepth = -100, kDimmerDepth = 0, kPlateDepth = 1, kTextDepth = 10,
                     kButtonDepth = 20, kFrameBarDepth = 100;
/// Panel depths. A scene's main panel has 0.
inline constexpr int kDialogPanel = 100, kErrorPanel = 200, kLoadingPanel = 300;

struct FrameOptions {
  std::string_view atlas = "Backgrounds";
  std::string_view background = "menu";
};
struct SceneFrame {
  /// The main panel's node, which the scene is built on.
  engine::Node& main;
  toolkit::Sprite& background;
  Header& header;
  Footer& footer;
};
/// The main panel, with a background that covers the safe band and the two bars beyond it.
SceneFrame AddSceneFrame(engine::Node& root, const FrameOptions& options = {});

struct TextOptions {
  std::string_view text;
  Vec2 at{0};
  /// Zero: as large as the text. A width alone wraps; with a height too the text shrinks to fit.
  Vec2 size{0};
  int depth = kTextDepth;
  toolkit::Pivot pivot = toolkit::Pivot::Center;
  /// The style's own when not given.
  std::optional<int> fontSize;
  std::optional<Color> color;
};
/// Pale gold Mincho of size 34: headings, names and numbers.
toolkit::Label& AddHeading(engine::Node& parent, std::string_view name, const TextOptions& options);
/// Paper-white Gothic of size 24.
toolkit::Label& AddBody(engine::Node& parent, std::string_view name, const TextOptions& options);

inline constexpr float kDimAlpha = 0.7f;
/// A black sheet over the whole screen. It takes every touch, even at alpha 0.
toolkit::Sprite& AddDimmer(engine::Node& parent, std::string_view name, float alpha = kDimAlpha,
                           int depth = kDimmerDepth);

struct DialogOptions {
  /// Optional; stands over a gold rule.
  std::string_view heading;
  Vec2 size{560, 340};
  int panelDepth = kDialogPanel;
  /// 0 where the scene has a dimmer of its own; touches are kept out all the same.
  float dim = kDimAlpha;
};
struct Dialog {
  /// Places in the row of buttons at the foot. The main button of a pair goes on the right.
  Vec2 OnlyButton() const;
  Vec2 LeftButton() const;
  Vec2 RightButton() const;

  /// Inactive at first: `SetActive` shows and hides the whole dialog.
  engine::Node& node;
  toolkit::Sprite& plate;
  /// Null without a heading.
  toolkit::Label* heading;
  /// The free area between the heading and the buttons.
  engine::Rect body;
};
/// A panel of its own, with a dimmer and a plate.
Dialog AddDialog(engine::Node& parent, std::string_view name, const DialogOptions& options = {});

/// A button's sprites. One that is not named falls back on `normal`.
struct ButtonLook {
  std::string_view atlas, normal, pressed, disabled;
};
/// A screen has one main button.
inline constexpr ButtonLook kMainButton{"UI", "button_main", "button_main_push", "button_disabled"};
inline constexpr ButtonLook kSubButton{"UI", "button_sub", "button_sub_push", "button_disabled"};
inline constexpr ButtonLook kBlueButton{"UI", "button_blue", "button_blue_push", "button_disabled"};
inline constexpr ButtonLook kHelpButton{"UI", "button_help", "button_help_push", ""};

struct ButtonOptions {
  ButtonLook look = kSubButton;
  /// Either a lettered sprite or a text; it becomes the child "Msg".
  std::string_view caption;
  std::string_view captionAtlas = "UI";
  std::string_view text;
  Vec2 at{0};
  /// The sprite's own when zero. The touch area is never too small for a finger.
  Vec2 size{0};
  int depth = kButtonDepth;
  /// Sent at a click, to the button's own node when there is no target.
  std::string_view message;
  engine::Ref<engine::Node> target;
  /// For buttons whose receiver plays no sound itself.
  app::SoundManager::SeType sound = app::SoundManager::NONE;
};
/// One node with the sprite, the collider and, given a message, a `toolkit::Button`. Switch it with
/// `SetClickable`.
toolkit::ImageButton& AddButton(engine::Node& parent, std::string_view name,
                                const ButtonOptions& options);

/// For a handler that must not run twice: locks the sender, when that is an image button.
void DisableButton(const engine::Node* sender);

}  // namespace ui
