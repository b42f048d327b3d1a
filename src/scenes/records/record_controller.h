/*
 * Declares the records scene: a row component that shows one statistic, and the list controller
 * that creates the rows and listens to them. Rows know the controller just through the small
 * listener interface, by which they hand back their id.
 */
#pragma once

#include <string>
#include <vector>

#include "scenes/options/list_scene.h"

namespace scenes {

/// One statistic: a label, a value and a help button.
class RecordGridContents final : public engine::Component {
 public:
  class RecordGridInputListner {
   public:
    virtual void OnRecordGridInputHelp(int gridId) = 0;

   protected:
    // Protected, so a row cannot delete its listener through this pointer.
    ~RecordGridInputListner() = default;
  };

  RecordGridContents();

  void Init(RecordGridInputListner* newListner, int id, std::string titleText,
            std::string valueText, int titleTextSize, int valueTextSize);
  void SetColliderEnable(bool enabled);
  void OnHelpButtonMessage();

  engine::Ref<toolkit::Label> titleLabel, valueLabel;
  engine::Ref<engine::Node> help;

 private:
  RecordGridInputListner* listner = nullptr;
  // Not a valid table index; Init replaces it.
  int gridId = -1;
};

/// The scene "Record": the play statistics and the grade. It changes nothing.
class RecordController final : public ListSceneController,
                               public RecordGridContents::RecordGridInputListner {
 public:
  void OnRecordGridInputHelp(int gridId) override;
  void OnBackButton(engine::Node* pressed) override;

  // Must be set before WhenStarted, which copies it for each row.
  engine::Template rowPrefab;

 private:
  void WhenStarted() override;
  void ChangeGridButtonColiderAll(bool enable) override;

  // In table order, kept for switching the rows' colliders together.
  std::vector<engine::Ref<RecordGridContents>> grids;
};

void BuildRecordScene(engine::Node& root);

}  // namespace scenes
