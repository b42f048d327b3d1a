#pragma once

#include <functional>
#include <string>

#include "toolkit/label.h"
#include "toolkit/touch.h"

namespace toolkit {

/// One line of typed text, shown in a label. A click on its node's collider gives it the keyboard;
/// Enter, the back key or a touch elsewhere submits it.
class TextField final : public TouchHandler {
 public:
  explicit TextField(Label& label) : label(label) {}

  /// The one that has the keyboard, or null.
  static TextField* Focused();

  const std::string& Value() const { return value; }
  void SetValue(std::string text);

  void Focus();
  void Type(const engine::InputEvent& event);
  /// Gives the keyboard back and calls `onSubmit`.
  void Submit();

  /// 0 for no limit.
  int characterLimit = 0;
  /// Shown faintly while it is empty and idle.
  std::string placeholder;
  std::function<void()> onSubmit;

 private:
  void WhenStarted() override { Show(); }
  void WhenDisabled() override { Blur(); }
  void EachStep() override;
  void OnClick() override { Focus(); }
  void Blur();
  void Show();

  engine::Ref<Label> label;
  engine::Ref<Label> caret;
  std::string value;
  std::string composition;
  int64_t lastEdit = 0;
};

}  // namespace toolkit
