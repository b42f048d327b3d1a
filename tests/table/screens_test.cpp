/*
 * Checks the table's cut-ins, labels, dialogs, pop-ups and art tiles on an otherwise empty scene.
 * A test builds a widget under Root(), calls it, lets time pass and reads back texts, sprites,
 * scales and callbacks. Reading the driver's events also empties them, so SoundsPlayed() counts
 * from its previous call and has to be asked at the right moments. Frames run at 60 to the second.
 */
#include <gmock/gmock.h>

#include "support/empty_scene.h"
#include "table/art_data_sprite.h"
#include "table/collection_detial_dialog.h"
#include "table/game_dialog.h"
#include "table/game_effect.h"
#include "table/game_error_dialog.h"
#include "table/game_menu_dialog.h"
#include "table/game_popup.h"
#include "table/game_present_viewer.h"
#include "table/money_text.h"
#include "table/winning_hand_label.h"
#include "table/yaku_list_dialog.h"
#include "ui/theme.h"

namespace table {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using game::KkWinningHandData;
using enum data::WinningHandType;

class TableScreens : public support::EmptyScene {
 protected:
  void SetUp() override { ui::AddSceneFrame(Root(), {.background = "felt"}); }

  int SoundsPlayed() {
    return std::ranges::count(game->TakeEvents(), std::string("sound"), &driver::Event::kind);
  }

  /// Plays a cut-in to its end, and checks that its word stands on the screen meanwhile.
  void Watch(Node* effect, const std::string& name) {
    SCOPED_TRACE(name);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->position, GameEffect::SCREEN_OUT_POS);
    // Six stretches of 12 frames make 1.2 s, by which time the cut-in has come from SCREEN_OUT_POS
    // to SCREEN_IN_POS.
    for (int frame = 1; frame <= 6; ++frame) {
      game->Step(12);
      Shot(fmt::format("cutin_{}_{}", name, frame));
    }
    EXPECT_EQ(effect->position, GameEffect::SCREEN_IN_POS);
    // The limits are half extents from the centre. Cards with alpha 0 are left out, since they
    // cannot be seen wherever they are.
    for (const driver::WidgetInfo& widget : game->Widgets()) {
      if (!widget.sprite || !widget.sprite->starts_with("card_") || widget.alpha == 0) continue;
      EXPECT_LT(std::abs(widget.centre.x), 290) << *widget.sprite;
      EXPECT_LT(std::abs(widget.centre.y), 400) << *widget.sprite;
    }
    game->Wait(0.7f);
    EXPECT_EQ(effect->Get<toolkit::Panel>()->alpha, 0);
    EXPECT_EQ(SoundsPlayed(), 1);
    effect->SetActive(false);
  }
};

// Five ribbons complete TAN, so the count decides whether the yaku is unfinished, complete or has
// a surplus.
KkWinningHandData Ribbons(int count, bool reach = false) {
  return KkWinningHandData(TAN, game::Cards(count, game::KkCard::FUJI_TAN), reach);
}

// The digits count units of 万, so the last four belong to 万, the next to 億, then 兆 and 京:
// 123456789 splits into 1, 2345 and 6789. Later groups keep their zeros. 京 is the largest unit and
// takes all the digits left in front, as in 12345京.
TEST(MoneyText, WritesGroupsOfFourDigits) {
  const std::pair<const char*, const char*> cases[] = {
      {"0", "0万"},
      {"1234", "1234万"},
      {"10000", "1億0000万"},
      {"123456789", "1兆2345億6789万"},
      {"12345678901234", "12京3456兆7890億1234万"},
      {"12345000000000000", "12345京0000兆0000億0000万"}};
  for (const auto& [digits, text] : cases) EXPECT_EQ(MoneyText(digits), text);
}

TEST_F(TableScreens, EveryCutInPlaysOutUntilTheEffectsAreReleased) {
  GameEffect& effects = AddGameEffect(Root());
  Watch(effects.PlayGameStartAnimetion(false), "start");
  Watch(effects.PlayGameFinishAnimetion(false), "finish");
  Watch(effects.PlayKoiKoiAnimetion(false), "koikoi");
  for (const KkWinningHandData& yaku : KkWinningHandData::cache()) {
    if (yaku.winningType == TUKI_FUDA) continue;
    Node* effect = effects.PlayWinningAnimation(yaku.winningType, false);
    EXPECT_EQ(effect, effects.GetEffectObject(yaku.winningType));
    Watch(effect, fmt::format("{:02}", static_cast<int>(yaku.winningType)));
  }
  EXPECT_EQ(effects.PlayWinningAnimation(TUKI_FUDA, false), nullptr);

  effects.ReleaseEffectObject();
  EXPECT_EQ(effects.PlayGameStartAnimetion(false), nullptr);
  EXPECT_EQ(effects.PlayKoiKoiAnimetion(true), nullptr);
  EXPECT_EQ(effects.PlayWinningAnimation(GO_KOU, false), nullptr);
  game->Wait(0.5f);
  EXPECT_EQ(SoundsPlayed(), 0);
  EXPECT_FALSE(effects.lensFlare->GetNode().IsActive());
}

TEST_F(TableScreens, TheStartFlareKeepsItsTimesAtBothSpeeds) {
  GameEffect& effects = AddGameEffect(Root());
  const std::pair<float, float> brightnessAt[] = {
      {0.6f, 0}, {0.8f, 0.3f}, {0.95f, 0.3f}, {1.15f, 0.15f}, {1.4f, 0}};
  for (const bool fast : {false, true}) {
    const int64_t start = game->Frame();
    const auto waitFor = [&](float time) {
      // Counts from the start frame, so that rounding does not add up over the waits. The fast run
      // reaches the same points at 40 frames to the second: 0.95 s is 57 frames normally and 38
      // fast.
      game->Step(start + std::lround(time * (fast ? 40 : 60)) - game->Frame());
    };
    effects.PlayGameStartAnimetion(fast);
    for (const auto& [time, brightness] : brightnessAt) {
      waitFor(time);
      EXPECT_NEAR(effects.lensFlare->flare->brightness, brightness, 0.03f) << time << fast;
    }
    EXPECT_TRUE(effects.lensFlare->GetNode().IsActive());
    waitFor(1.6f);
    EXPECT_FALSE(effects.lensFlare->GetNode().IsActive());
  }
}

// The text is swapped while the flash covers it, about 0.7 s in: at 0.65 s the old one stands, at
// 0.75 s the new. Below five ribbons the label shows the count and a change sounds; beyond five it
// shows the surplus, 7 - 5 = 2, and the changes to 5 and 7 are silent.
TEST_F(TableScreens, ALabelChangesUnderItsFlashAndSoundsUnlessComplete) {
  auto& label = *Root().Instantiate("Label", BuildWinningHandLabel).Get<WinningHandLabel>();
  label.Init(Ribbons(0));
  label.SetDataValue(TAN, 1);
  EXPECT_EQ(label.label->text, "");
  game->Wait(0.4f);
  // A count that arrives during the flash is not overwritten by the older one.
  label.SetDataValue(TAN, 3);
  EXPECT_FALSE(label.IsChangState());
  game->Wait(2);
  EXPECT_EQ(label.label->text, "たん3");
  EXPECT_EQ(SoundsPlayed(), 1);

  label.SetData(Ribbons(4, true), true);
  label.SetNgView();
  game->Wait(2);
  EXPECT_EQ(label.bg->SpriteName(), "yakuicon_1");
  EXPECT_EQ(SoundsPlayed(), 1);

  label.SetData(Ribbons(5), true);
  game->Wait(2);
  EXPECT_EQ(label.bg->width, 50);
  label.SetData(Ribbons(7), true);
  game->Wait(0.65f);
  EXPECT_EQ(label.label->text, "たん");
  game->Wait(0.1f);
  EXPECT_EQ(label.label->text, "たん+2");
  EXPECT_EQ(label.bg->width, 90);
  EXPECT_EQ(label.bg->SpriteName(), "yakuicon_2");
  EXPECT_EQ(label.bg->color.r, 0.5f);
  EXPECT_TRUE(label.IsChangState());
  EXPECT_EQ(SoundsPlayed(), 0);

  // Init comes while the change is still under way and must end it: no late text, no tint and no
  // White node may be left.
  label.SetData(Ribbons(8), true);
  label.Init();
  game->Wait(2);
  EXPECT_EQ(label.label->text, "");
  EXPECT_EQ(label.bg->color, engine::kWhite);
  EXPECT_FALSE(game->Find("White"));
}

TEST_F(TableScreens, ALabelPopsInAndThenPulses) {
  auto& label = *Root().Instantiate("Label", BuildWinningHandLabel).Get<WinningHandLabel>();
  label.Init(Ribbons(0));
  label.SetDataValue(TAN, 1);
  EXPECT_TRUE(label.IsNew());
  label.SetActiveNewUp();
  EXPECT_EQ(label.bg->color.a, 0);
  // The waits add up: the scale is 1 at 0.6 s and 2.65 s, and 1.05 at 1.75 s and 3.8 s, so one
  // pulse takes 2.05 s.
  const std::pair<float, float> waitsAndScales[] = {
      {0.6f, 1}, {1.15f, 1.05f}, {0.9f, 1}, {1.15f, 1.05f}};
  for (const auto& [wait, scale] : waitsAndScales) {
    game->Wait(wait);
    EXPECT_NEAR(label.bgEffect->GetNode().scale.x, scale, 0.005f);
    EXPECT_EQ(label.bg->color.a, 1);
  }
}

TEST_F(TableScreens, OnlyAConnectionErrorLeadsBackToTheTitle) {
  auto& dialog = ui::AddErrorDialog<GameErrorDialog>(Root(), Root());
  dialog.View(GameErrorDialog::ERROR_CONNECT);
  EXPECT_TRUE(game->ShowsText("タイトルに戻ります") && game->ShowsSprite("txt_modoru"));
  EXPECT_TRUE(game->CanPress("OnInputButtonErrorDirlogBack"));
  // The same dialog is shown again, so this view must also take away the title text and the button
  // of the one before.
  dialog.View(GameErrorDialog::ERROR_DL_ASSETBUNDLE);
  EXPECT_FALSE(game->ShowsText("タイトルに戻ります") ||
               game->CanPress("OnInputButtonErrorDirlogBack"));
}

TEST_F(TableScreens, TheKoikoiQuestionRanksThePointsAndSpringsBackFromADrag) {
  GameDialog& dialog = AddGameDialog(Root(), Root());
  // Rank S begins at 25 points and rank A at 15, as 7 points are 8 short of it. Above S there is
  // no next rank, so the line is empty.
  const std::tuple<int, const char*, const char*> cases[] = {{25, "rank_s", ""},
                                                             {24, "rank_a", "次のランク:あと1文\n"},
                                                             {7, "rank_b", "次のランク:あと8文\n"}};
  for (const auto& [points, rank, next] : cases) {
    dialog.SetActiveDialogSelectKoikoi(true, points);
    EXPECT_TRUE(game->ShowsSprite(rank));
    EXPECT_EQ(dialog.nextrankLabel->text, next);
  }
  EXPECT_TRUE(game->ShowsText("現在の獲得文：7文"));
  Shot("koikoi_question");

  // The background has faded while the dialog is dragged out of place; 0.4 s after the release
  // both place and alpha are restored.
  game->Drag({-250, 180}, {150, -420}, 30);
  EXPECT_LT(dialog.bg->color.a, 0.5f);
  game->Wait(0.4f);
  EXPECT_NEAR(dialog.GetNode().position.x, 320, 0.5f);
  EXPECT_NEAR(dialog.GetNode().position.y, -480, 0.5f);
  EXPECT_FLOAT_EQ(dialog.bg->color.a, 0.9f);

  dialog.SetActiveDialogSelectKoikoi(false, 0);
  dialog.SetActiveDialogSelectPause(true);
  EXPECT_EQ(dialog.GetNode().position, GameDialog::INIT_POS);
  EXPECT_FALSE(game->CanPress("OnButtonKoikoi"));
  EXPECT_TRUE(game->CanPress("OnButtonPauseOk"));
}

TEST_F(TableScreens, TheMenuStacksItsRowsAndASwitchOffersOnlyItsOtherSide) {
  auto& menu = GameMenuDialog::CreateObject(Root());
  menu.Init([] {});
  EXPECT_EQ(menu.dialog->bgSp->height(), 188);
  std::string heard;
  const auto addSwitch = [&](const char* key, const char* title) -> GameMenuOnOffContainer& {
    auto& row = GameMenuOnOffContainer::CreateObject(Root());
    row.Init(title, true, [&] { heard += "+"; }, [&] { heard += "-"; });
    menu.AddContainer(key, row);
    return row;
  };
  auto& first = addSwitch("a", "A");
  auto& second = addSwitch("b", "B");
  // The key is already taken, so the menu keeps the first row and grows by two rows, not three.
  // The refused row still stands under the root and is hidden here directly.
  addSwitch("a", "Twice").Hide(0);
  EXPECT_EQ(menu.GetContainer("a"), &first);
  EXPECT_EQ(menu.dialog->bgSp->height(), 188 + 2 * 85);
  EXPECT_FLOAT_EQ(first.GetNode().position.y - second.GetNode().position.y, 85);
  EXPECT_EQ(menu.SetDepth(500), second.onButton->textSp->GetDepth() + 1);
  EXPECT_LT(second.titleLabel->textLabel->depth, menu.backButton->bgSp->GetDepth());

  menu.Hide();
  menu.Show();
  // The switch starts on, so On cannot be pressed until Off has been, and the callbacks are heard
  // as - and then +.
  EXPECT_FALSE(game->CanPress("AOn"));
  game->Press("AOff");
  EXPECT_FALSE(game->CanPress("AOff"));
  game->Press("AOn");
  EXPECT_EQ(heard, "-+");
}

TEST_F(TableScreens, TheYakuListShowsEveryYakuWithItsExamples) {
  auto& list = YakuListDialog::CreateObject(Root());
  list.Init(1, [] {});
  const auto& rows = list.viewer->containers;
  ASSERT_EQ(rows.size(), 15u);
  using game::YakuManager;
  EXPECT_EQ(rows[YakuManager::GO_KOU]->labelMonValue->textLabel->text, "(10文)");
  EXPECT_EQ(rows[YakuManager::TAN]->labelMonValue->textLabel->text, "(1文)\n他のタン札毎に+1");
  // Longer examples are set closer, 70 apart for 5 cards but 38 for 10, and the second card shows
  // the pitch, counted from -110.
  const std::tuple<int, size_t, float> examples[] = {
      {YakuManager::GO_KOU, 5, 70}, {YakuManager::AKA_AO_TAN, 6, 63}, {YakuManager::KASU, 10, 38}};
  for (const auto& [type, count, pitch] : examples) {
    ASSERT_EQ(rows[type]->spCards.size(), count);
    EXPECT_EQ(rows[type]->spCards[1]->GetNode().position.x, -110 + pitch);
  }
  // Even the last card of the last row lies beneath the first row's name, so depth is arranged
  // across the rows and not within one.
  EXPECT_LT(rows.back()->spCards.back()->GetDepth(), rows.front()->labelName->textLabel->depth);
}

// While the start pop-up runs, the end one is ignored and its callback is not called. A winning
// pop-up is accepted in that time, but not a second one beside it. The accepted ones report in the
// order they were started.
TEST_F(TableScreens, APopUpRunsAloneAndReportsItsEnd) {
  GamePopup& popup = AddGamePopup(Root());
  std::string ended;
  popup.StartTaisenKaishiAnime([&] { ended += "start "; });
  popup.StartTaisenSyuuryouAnime([&] { ended += "ignored "; });
  game->Wait(0.15f);
  Shot("popup");
  EXPECT_TRUE(popup.StartWinningAnime([&] { ended += "koikoi "; }));
  EXPECT_FALSE(popup.StartWinningAnime({}));
  game->Wait(1);
  popup.StartTaisenSyuuryouAnime([&] { ended += "end"; });
  EXPECT_TRUE(game->ShowsSprite("taisen_syuuryou_000"));
  game->Wait(1);
  EXPECT_EQ(ended, "start koikoi end");
}

TEST_F(TableScreens, ATileFramesItsPictureAndOnlyAnOwnedOneIsTouched) {
  ArtDataSprite& tile = AddArtDataSprite(Root(), "Tile", {0, 0}, 0);
  int presses = 0;
  tile.onPressAction = [&](ArtDataSprite&, bool pressed) { presses += pressed; };
  tile.SetArtSprite(toolkit::AtlasNamed("Game"), data::ArtRank::RANK_A, "card_1_1", 0.5f);
  EXPECT_EQ(tile.frame->SpriteName(), "waku_rank_a");
  // The frame is 40 larger each way than the full picture of 106 by 170. Touch goes by the picture
  // instead: at scale 0.5 it is 53 by 85 and ends 26.5 and 42.5 from the centre, so (26, 42) hits
  // and (28, 0) misses.
  EXPECT_EQ(tile.frame->Box().Size(), Vec2(146, 210));
  game->Tap({26, 42});
  game->Tap({28, 0});
  tile.SetClose();
  game->Tap({0, 0});
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(game->ShowsSprite("card_1_1"));

  ArtDataSprite& copy = AddArtDataSprite(Root(), "Copy", {0, 300}, 0);
  // CopySprite leaves the copy at full scale, while CopySpriteDataAndSize below brings the 0.5
  // along.
  tile.CopySprite(copy);
  EXPECT_EQ(copy.GetArtSetScale(), Vec3(106, 170, 1));
  tile.CopySpriteDataAndSize(copy);
  EXPECT_EQ(copy.GetArtSetScale(), Vec3(53, 85, 0.5f));

  tile.SetArtSprite(toolkit::AtlasNamed("Game"), data::ArtRank::RANK_D, "item_absent", 1);
  EXPECT_EQ(tile.frame->SpriteName(), "waku_rank_b");
  EXPECT_EQ(tile.art->SpriteName(), "item_absent");

  // The wide picture shrinks from 400 to 350 in width and the tall one from 400 to 250 in height.
  // The first big rate brings the side of 300 up to 640.
  EXPECT_FLOAT_EQ(GamePresentViewer::CalcSmallRate({400, 300}), 0.875f);
  EXPECT_FLOAT_EQ(GamePresentViewer::CalcSmallRate({300, 400}), 0.625f);
  EXPECT_FLOAT_EQ(GamePresentViewer::CalcBigRate({400, 300}, true), 640.f / 300);
  EXPECT_FLOAT_EQ(GamePresentViewer::CalcBigRate({400, 600}, false), 1.5f);
}

TEST_F(TableScreens, OnlyALongCommentaryScrolls) {
  auto& dialog = AddCollectionDetialDialog(Root(), 0, Root(), "OnBack");
  dialog.GetNode().SetActive(true);
  std::string text = "雪の夜の宿場を描いた一枚。";
  dialog.SetData(text);
  EXPECT_FALSE(game->CanPress("Detail"));
  // Doubles the text five times, to 32 copies, which is more than the dialog can show at once.
  for (int i = 0; i < 5; ++i) text += text;
  dialog.SetData(text);
  dialog.ResetPosition();
  game->Drag({0, -100}, {0, 100});
  Shot("commentary_long");
  EXPECT_GT(dialog.detailDragPanel->Progress(), 0.1f);
  dialog.ResetPosition();
  game->Wait(1);
  EXPECT_NEAR(dialog.detailDragPanel->Progress(), 0, 1e-6f);
}

}  // namespace
}  // namespace table
