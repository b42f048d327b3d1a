#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "toolkit/text_field.h"

namespace scenes {

/// One cell of a developer's screen.
struct Control {
  enum class Kind { Label, Button, ChosenButton, Field };

  /// Compares the looks alone. A field's text changes without being rebuilt.
  bool operator==(const Control& other) const {
    return kind == other.kind && (kind == Kind::Field || text == other.text);
  }

  Kind kind;
  std::string text;
  std::function<void()> action;
};

/// Rows of plain controls, described anew in every step and rebuilt when their looks change.
class ControlRows final : public engine::Component {
 public:
  using Row = std::vector<Control>;

  void Show(std::vector<Row> newRows);

  /// Empty while the rows have none.
  engine::Ref<toolkit::TextField> field;

 private:
  void Rebuild();
  void AddControl(size_t row, size_t column, engine::Rect box);

  std::vector<Row> rows;
  engine::Ref<engine::Node> view;
};

}  // namespace scenes
