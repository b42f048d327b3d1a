#pragma once

#include <array>
#include <string>

#include "engine/audio.h"
#include "game/winning_hand_data.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"

namespace table {

/// A small label by a side's piles that tells how it stands with one yaku.
class WinningHandLabel final : public engine::Component {
 public:
  enum LabelState : int { NONE, COUNT, REACH, VALID };

  static constexpr std::array LABEL_SP_NAME{"yakuicon_0", "yakuicon_0", "yakuicon_1", "yakuicon_2"};
  static constexpr engine::Vec2 WINNING_EFFECT_LIGHT_SCALE{250, 40};
  static constexpr engine::Vec2 WINNING_EFFECT_WHITE_SCALE{80, 40};
  static constexpr engine::Vec3 WINNING_SCALE_UP{1.06f, 1.06f, 0};
  static constexpr engine::Vec3 SCALE_UP{1.05f, 1.05f, 0};

  void Init(const game::KkWinningHandData& winning);
  /// Resets it for a new round; the caller hides it.
  void Init();
  /// Shows a yaku that is complete or one card short.
  void SetData(const game::KkWinningHandData& winning, bool winningEffectFlg);
  /// Shows how many cards of a kind the side holds.
  void SetDataValue(game::KkWinningHandData::WinningHandType winningType, int cardNum);
  /// Greys it until the next `Init`.
  void SetNgView();

  bool IsChangState() const;
  bool IsNew() const { return prevLabelState == NONE && labelState != NONE; }
  bool isReach() const { return labelState == REACH; }

  /// A pop-in, and the two halves of the endless pulse that follows it.
  void SetActiveNewUp();
  void SetActiveScaleUp();
  void SetActiveScaleDown();

  engine::Ref<toolkit::Sprite> bg, bgEffect;
  engine::Ref<toolkit::Label> label;
  engine::Ref<toolkit::Sprite> winningEffectLightScale, winningEffectLightRot, winningEffectWhite;
  engine::AudioClip activeSe;

  LabelState labelState = NONE, prevLabelState = NONE;
  int cardCount = 0, prevCardCount = 0;

 private:
  /// What the label shows.
  struct Face {
    LabelState state;
    std::string text;
    int cardCount;
  };

  /// True when the state differs from the one before.
  bool Enter(LabelState state);
  void Show(const Face& face);
  void Tint(engine::Color color);
  void NewWinningEffect(const Face& face);
  void PlayGrowingLight();
  void PlayTurningLight();
  void PlayFlash();

  std::string textBase;
  int height = 0;
  /// What the running flash will uncover.
  Face coming{};
};

/// The template of a label.
void BuildWinningHandLabel(engine::Node& node);

}  // namespace table
