#pragma once

#include <map>
#include <string>
#include <vector>

#include "toolkit/sprite.h"
#include "toolkit/text_field.h"

/// The rows of the options and rules scenes. A row reports presses and knows nothing of their
/// meaning.
namespace scenes {

class ConfigGridInputListner {
 public:
  virtual void OnConfigGridInputHelp(int gridId) = 0;
  virtual void OnConfigGridInputButton(int gridId, int buttonId) = 0;

 protected:
  ~ConfigGridInputListner() = default;
};

class ConfigButton final : public engine::Component {
 public:
  enum ButtonType : int {
    BUTTON_TYPE_ONLY,        // an action, pressable while it is bright
    BUTTON_TYPE_SELECTABLE,  // one of a row's choices, pressable while it is dark
  };

  static constexpr engine::Color DARK_COLOR{0.3f, 0.3f, 0.3f, 1};

  ConfigButton();

  /// Whether it is bright.
  bool selectable() const { return bright; }
  void SetSelectable(bool on);
  void OnButtonMessage();

  engine::Ref<toolkit::Sprite> bg, msg;
  ConfigGridInputListner* listner = nullptr;
  int gridId = 0, buttonId = 0;
  ButtonType buttonType = BUTTON_TYPE_ONLY;

 private:
  bool bright = true;
};

/// A label, one or two buttons and perhaps a help button.
class ConfigGridContents final : public engine::Component {
 public:
  using ConfigGridInputListner = scenes::ConfigGridInputListner;

  ConfigGridContents();

  /// Builds the row, once. False, with nothing changed, when the description does not add up.
  bool Init(int id, std::string gridLabel, int buttonNum, ConfigButton::ButtonType buttonType,
            const std::vector<std::string>& buttonNames, const std::vector<bool>& selectables,
            ConfigGridInputListner* newListner, bool helpFlg);
  /// Destroys the buttons.
  void Release();
  void OnHelpButtonMessage();

  /// Makes one button bright and the others dark.
  void Choose(int buttonId);
  /// The first bright button.
  std::optional<int> Chosen() const;

  engine::Template buttonPrefub;
  engine::Ref<toolkit::Label> label;
  engine::Ref<engine::Node> buttons, help;
  std::map<int, engine::Ref<ConfigButton>> dicConfButton;

 private:
  ConfigButton& AddButton(int buttonId, ConfigButton::ButtonType type, std::string_view caption);

  ConfigGridInputListner* listner = nullptr;
  int gridId = -1;
};

/// The row that edits the player's name. A submitted name is stored at once.
class ConfigGridUserInfoContents final : public engine::Component {
 public:
  /// Against the name that the scene started with.
  bool IsChange() const { return NameText() != initName; }
  const std::string& NameText() const { return inputObj->Value(); }
  void SetCollderEnabled(bool enabled);
  /// Stores the starting name again; the field keeps its text.
  void RollbackSaveName();
  void OnSubmitInputEvent();

  engine::Ref<toolkit::TextField> inputObj;
  engine::Ref<toolkit::Label> labelName;

 private:
  void WhenStarted() override;

  std::string prevName, initName;
};

}  // namespace scenes
