#pragma once

#include <array>

#include "engine/animation.h"
#include "table/art_data_sprite.h"
#include "table/collection_detial_dialog.h"
#include "table/game_rank.h"
#include "tween/outside_tween.h"

namespace table {

/// Gives the player a picture out of a capsule. The touch that opens it books the picture and the
/// win.
class GamePresentViewer final : public engine::Component {
 public:
  /// By rank, in the capsule's own units.
  static constexpr std::array RANK_PRESENT_SCALE{54160.f, 44160.f, 34160.f};
  static constexpr int PRICE_REAL_NUM = 10;
  static constexpr std::array<std::string_view, PRICE_REAL_NUM> PRICE_REAL_STR{
      "4683548517", "2610800304", "4399599866", "0743726913", "3010951019",
      "4229566085", "5809298169", "7408721237", "4709794928", "0344050630"};
  static constexpr engine::Vec3 NEW_POS_NORMAL{-210, -48, 10}, NEW_POS_CHAIN{-210, -60, 10};
  static constexpr engine::Vec3 artInitPos{0, 30, 2};

  /// The present for a win of rank S, A or B.
  engine::Routine SetGacha(int rank);
  /// The present for every tenth straight win.
  engine::Routine SetVictoryChainGacha();
  /// Shows a picture that has been won before; nothing is drawn or booked.
  void SetArtOnly(data::ArtPtr art);

  void GachaArtLots(data::CollectionType collectionType);
  data::ArtPtr GetLotsArtData() const { return lotsArtData; }
  engine::Routine GachaOpenAnimetion();
  /// Books once for each present, as soon as it has been drawn.
  void OnPresentTouch(int totalPoint) { StartRoutine(PresentTouch(totalPoint)); }

  engine::Routine SetPriceAnimetion(int price);
  /// Ends the price's roll at once.
  void RealEnd();
  void TouthFade() { RealEnd(); }

  /// Switches between the picture's card and the picture alone, enlarged.
  void ArtSelect();
  static float CalcSmallRate(engine::Vec2 artScale);
  static float CalcBigRate(engine::Vec2 artScale, bool rotFlg) {
    return ArtDataSprite::CalcBigRate(artScale, rotFlg);
  }
  void OpenDetailDialog();
  void CloseDetailDialog() { ShowDetailDialog(false); }
  void CloseTubuyakiWindow();

  data::ArtRank rank = data::ArtRank::RANK_B;
  /// Null before the draw, and after one that has found nothing.
  data::ArtPtr lotsArtData;

  /// Hears the screen's messages.
  engine::Ref<engine::Node> receiver;
  engine::Ref<GameRank> gameRank;
  engine::Ref<engine::Node> gachaResultSprites, buttons;
  engine::Ref<engine::Node> buttonGameStart, buttonTitle, buttonCollection, buttonVictoryChain,
      buttonTubuyakiCancel, detailButton;
  engine::Ref<tween::OutsideTween> tubuyaki;
  engine::Ref<engine::Node> gachaOpen, ballCollider, ballSeparate, ballSeparateUpper, message;
  /// The light that pours out of the capsule.
  engine::Ref<engine::Animation> gachaOpenAnime;
  engine::Ref<ArtDataSprite> artDataSp;
  engine::Ref<toolkit::Label> artTitleLabel, artCreaterName, artCreatYearLabel, priceLabel,
      getNumLabel;
  /// Stands in for the picture when the draw has found nothing.
  engine::Ref<engine::Node> emptyNotice;
  engine::Ref<CollectionDetialDialog> detailDialog;
  engine::Ref<toolkit::Sprite> newSp, chainSp, presentGetSp, presentMsgSp, fade;
  engine::Ref<engine::Node> nowloding;
  engine::AudioClip lightSe, realSe, realEndSe;
  /// By rank, the name that the sprites of the capsule's halves begin with.
  std::array<std::string, 3> texRank;

 private:
  void BeginPresent(bool share);
  void ShowHeadline(std::string_view sprite);
  engine::Vec3 BadgePlace() const;
  engine::Routine Draw(data::CollectionType collectionType);
  engine::Routine PresentTouch(int totalPoint);
  engine::Routine RollCapsuleIn();
  engine::Routine RaisePicture();
  void ShowWaiting(bool waiting);
  void SkipCapsule();
  void FillCard(data::ArtPtr art);
  void ShowCard();
  void ShowExits(bool streakPresentDue);
  void ShowMarks();
  void ShowPrice(std::string_view digits);
  void ShowDetailDialog(bool shown);
  void SetFadeTouchable(bool touchable);

  data::ArtGroupPtr lotsArtGroupData;
  bool drawn = false;
  /// Set to 1 by the touch that books the present.
  int openGachaAnime = 0;
  bool animeRestart = false;
  bool selectArt = false;
  /// The share window is to show with the picture.
  bool tubuyakiFlg = false;
  /// The price is rolling.
  bool real = false;
  engine::RoutineHandle priceRoll;
};

/// Adds the screen with nothing showing. It takes the next four panel depths above its parent's;
/// its buttons send their messages to `receiver`.
GamePresentViewer& AddGamePresentViewer(engine::Node& parent, engine::Node& receiver);

}  // namespace table
