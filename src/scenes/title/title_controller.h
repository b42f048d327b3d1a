#pragma once

#include <functional>
#include <vector>

#include "data/match_types.h"
#include "engine/audio.h"
#include "scenes/title/life_animation.h"
#include "scenes/title/title_ad_movie_dialog.h"
#include "scenes/title/title_dialogs.h"
#include "scenes/title/title_input_manager.h"
#include "table/lens_flare_set.h"
#include "ui/dialog_exit_confirme.h"

namespace scenes {

class ShopController;

/// The hub of the app: shows the lives, delivers what the server has left for the player, and leads
/// into every other scene. It never spends a life; the match does.
class TitleController final : public engine::SceneController,
                              public TitleInputManager::InputEventListener {
 public:
  enum TitleState : int {
    INIT,         // the start sequence runs
    UPDATE,       // lives regenerate on the screen
    NONE_UPDATE,  // a match is being started
  };

  TitleController();

  // title_controller.cpp: the start sequence and the ways out.
  void OnInputStartGame() override { StartRoutine(StartGame()); }
  void OnInputHeartShort() override {}
  void OnInputCollection() override { Leave("Collection"); }
  void OnInputRule() override { Leave("Record"); }
  void OnInputOption() override { Leave("Option"); }

  // title_lives.cpp: hearts, surplus, timer and the start button.
  void EachStep() override;
  void RenewLifeDisp();
  /// Lays out new hearts, all off, and saves the numbers in the local life record.
  void CreatLife(int heartValue, int heartCase);
  /// Lights the hearts that should be lit; returns how many it started.
  int SetHeartOnSprite();

  // title_prompts.cpp: the dialogs' handlers.
  void OnInputPresentButton();
  void OnInputHelp() override;
  void OnInputDialogGooglePlayLoginYes();
  void OnInputDialogGooglePlayLoginNo() { CloseAndUndim(dialogRankingLogin->GetNode()); }
  void OnInputDialogGooglePlayLoginNgConfirm() { CloseAndUndim(dialogRankingLogin->GetNode()); }
  void OnInputDialogRankingConf() override { CloseAndUndim(*dialogRanking); }
  void OnInputDialogRankingNgConf() override { CloseAndUndim(*dialogRankingNg); }
  void OnInputDialogDownloadOk() override { Leave("Boot"); }
  void OnInputDialogDownloadNo() override { CloseAndUndim(*dialogDownload); }
  void OnInputOnlineButton();
  void OnInputDialogOnlineYes() override;
  void OnInputDialogOnlineNo() override;
  void OnBackKey();
  void OnInputDialogExitExit() override { engine::Quit(); }
  void OnInputDialogExitBack() override;
  void Debug_OpenReview();
  /// Shows the error dialog for the last request. The title's own requests fail in silence.
  void ConnectError();
  void OnInputButtonErrorDirlogConfirm();
  void OnInputButtonErrorDirlogQuit() { engine::Quit(); }
  void OnInputButtonErrorDirlogUpdate() {}
  void OnInputButtonErrorSupport();

  // title_notices.cpp: news, warnings, gifts and the upload.
  server::ConnectWebRequestObject& Connecter();

  // title_effects.cpp: the flare's sweep and the dimming.
  void LensFlareOn();
  /// Darkens the flare; its sweep runs on unseen.
  void LensFlareOff();
  void StopFlashAnimation();

  engine::Template lifePrefub;
  engine::Ref<engine::Node> hearts, heartPanel, heartPlus, heartTime;
  engine::Ref<toolkit::Sprite> heartLabelSp, heartConnectSp;
  engine::Ref<toolkit::Sprite> heartTimeM1, heartTimeM2, heartTimeS1, heartTimeS2;
  engine::Ref<toolkit::Label> heartPlusLabel;

  engine::Ref<engine::Node> gameButtons, bottomButtons, heartShortButton, adMovieButton,
      onlineButton;
  engine::Ref<toolkit::ImageButton> gameStartButton;
  engine::Ref<toolkit::Sprite> gameStartButtonMsgSp, helpButtonSp;

  engine::Ref<engine::Node> mainPanel, logoC, titleAnimeBg, titleInAnime, loadingObj;
  engine::Ref<ui::Header> header;
  engine::Ref<ui::Footer> footer;
  engine::Ref<toolkit::Label> label_Version;
  engine::Ref<toolkit::Sprite> fade;
  engine::Ref<table::KkLensFlareSet> lensFlare;
  engine::AudioClip bgm;

  engine::Ref<ui::DialogExitConfirme> dialogExit;
  engine::Ref<engine::Node> dialogDownload, dialogRanking, dialogRankingNg, dialogOnline;
  engine::Ref<TitleAdMovieDialog> adMovieDialog;
  engine::Ref<TitleRankingLoginDialog> dialogRankingLogin;
  engine::Ref<NewsDialog> dialogNews;
  engine::Ref<ui::ErrorDialog> dialogError;

  engine::Ref<toolkit::Label> debugLabel;
  engine::Ref<engine::Node> debug_ButtonReview;

  TitleState state = INIT;
  bool errorDialogWait = false;

 private:
  using Request = server::ConnectWebRequestObject;
  using Action = std::function<void()>;

  static constexpr float kDialogFadeTime = 0.3f, kQuickFadeTime = 0.2f;

  void WhenCreated() override;
  void WhenStarted() override { StartRoutine(Start()); }
  engine::Routine Start();
  void StartMusic();
  void ShowGroups(bool shown);
  engine::Routine StartGame();
  void Leave(std::string scene);

  bool CanResume() const { return gameState != data::GAME_STATE_INIT; }
  /// Brings hearts, surplus, start button and timer into line with the current count.
  void RefreshLives();
  void ShowSurplus(int surplus);
  void ShowStartButton(int lives);
  void ShowTimer();
  /// Only for show: takes one off the surplus, or puts the last lit heart out.
  engine::Routine PutOutLife();

  void OnAdMovieClosed();
  engine::Routine SignIn();
  engine::Routine OfferDownload();
  bool IsReviewDue() const;
  bool IsSurveyOpen() const;
  /// Ends when the survey has closed.
  engine::Routine OpenReviewDialog();
  engine::Routine LoadShopScene();

  engine::Routine ViewSystemInfo();
  engine::Routine ViewNews();
  engine::Routine ViewWarning();
  engine::Routine ViewGift();
  engine::Routine UploadProgress(bool updateCollection, bool updateRecord, bool updateHestory);
  /// Shows the notice viewer until it is confirmed.
  engine::Routine AwaitConfirm();
  engine::Routine MarkNewsRead(Request::ConnectType type, std::string field, std::string target,
                               std::vector<data::ServerNewsData::Data> shown);

  engine::Routine FlashAnimation();
  /// Shows `fade` clear, where it already keeps touches from the title.
  void ShowFade();
  void FadeTo(float alpha, float time, Action then = {});
  /// Fades out, and then hides `fade`.
  void Undim(float time, Action then = {});
  void DimThen(Action show);
  void CloseAndUndim(engine::Node& dialog);

  engine::Ref<TitleInputManager> inputManager;
  engine::Ref<Request> m_connect;
  engine::Ref<ShopController> shopController;
  std::vector<engine::Ref<LifeAnimation>> heartSprites;
  data::GameState gameState = data::GAME_STATE_INIT;
  /// The count that `RefreshLives` last showed.
  int shownLives = 0;
  bool transitionFlg = false;
  bool lensFlareFlg = false;
  engine::RoutineHandle sweep;
};

}  // namespace scenes
