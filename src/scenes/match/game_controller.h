#pragma once

#include <array>

#include "engine/audio.h"
#include "scenes/match/player_info.h"
#include "scenes/match/yaku_board.h"
#include "table/game_event_manager.h"
#include "table/game_input_manager.h"

namespace server {
class ConnectWebRequestObject;
}

namespace table {
class DeckCardViewer;
class FieldCardViewer;
class GameDialog;
class GameEffect;
class GameErrorDialog;
class GameMenuDialog;
class GamePresentViewer;
class GameResultViewer;
class GetCardViewer;
class HandCardViewer;
class YakuListDialog;
}  // namespace table

namespace scenes {

/// Runs the "Game" scene: a streak of koi-koi rounds against the computer. It moves no card itself
/// and polls nothing: it instructs the views, and hears from the two relays what has happened.
class GameController final : public engine::SceneController,
                             public table::GameEventManager::GameEventListener,
                             public table::GameInputManager::InputEventListener {
 public:
  using GameState = data::GameState;
  using PlayerType = data::PlayerType;
  using enum data::GameState;
  using enum data::PlayerType;

  GameController();

  // Set by the layout. The pairs are by `PlayerType`.
  engine::Ref<engine::Node> cameraResult, cameraPresent;
  engine::Template cardPrefab, winningLabelPrefab;
  engine::Ref<toolkit::Panel> labelPanel, dialogPanel;
  engine::Ref<table::DeckCardViewer> deckCardViewer;
  engine::Ref<table::FieldCardViewer> fieldCardViewer;
  std::array<engine::Ref<table::HandCardViewer>, 2> handCardViewers;
  std::array<engine::Ref<table::GetCardViewer>, 2> getCardViewers;
  engine::Ref<table::GameDialog> gameDialog;
  engine::Ref<table::GameResultViewer> resultViewer;
  engine::Ref<table::GamePresentViewer> presentViewer;
  engine::Ref<table::GameEffect> gameEffect;
  engine::Ref<table::GameErrorDialog> dialogError;
  engine::Ref<PlayerInfo> playerInfoEnemy;
  engine::Ref<tween::OutsideTween> selectTakeOutButton, selectCancelButton, pauseButton;
  engine::Ref<tween::OutsideTween> selectConfirmDialog, actionLightSelf, actionLightEnemy;
  engine::Ref<tween::OutsideTween> victoryChain;
  engine::Ref<toolkit::Label> victoryChainLabel;
  engine::Ref<engine::Node> victoryChainSp, victoryChainBg;
  engine::Ref<engine::Node> loadingObj;
  engine::AudioClip bgm, windowSe, dealSe;

  GameState gameState = GAME_STATE_INIT;
  /// Whose turn it is; after the round, the side whose turn ended it, which has won.
  PlayerType currentPlayer = PLAYER_TYPE_SELF;
  /// The player's calls in this round.
  int koikoiNum = 0;
  engine::Ref<table::GameInputManager> inputMnanager;

 private:
  using CardData = game::CardData;
  using CardList = game::CardList;
  using TAKEOUT_TYPE = table::GameInputManager::TAKEOUT_TYPE;
  using Yaku = game::KkWinningHandData;

  static constexpr PlayerType kSides[] = {PLAYER_TYPE_SELF, PLAYER_TYPE_ENEMY};
  static constexpr float kBgmFade = 0.25f;

  /// How long a stage lasts at each play speed.
  struct Pace {
    engine::Seconds Wait() const { return {IsHiSpeed() ? fast : normal}; }
    float normal, fast;
  };
  static constexpr Pace kDealPace{0.05f, 0.0333f};
  /// Of the start and finish cut-ins, and of those of a yaku and a koi-koi call.
  static constexpr Pace kRoundEffectPace{1.4f, 0.933f}, kYakuEffectPace{1.7f, 1.133f};

  static bool IsHiSpeed();
  static data::KkGameData& gameData();
  static PlayerType Other(PlayerType side) { return PlayerType(1 - side); }
  table::HandCardViewer& OwnHand() const;
  game::Piles PilesOf(PlayerType side) const;

  // The scene's start and the controls around the table: game_controller.cpp
  void WhenCreated() override;
  void WhenStarted() override { StartRoutine(StartScene()); }
  void FitWideScreen();
  engine::Routine StartScene();
  void SetUpTable();
  server::ConnectWebRequestObject& Connecter();
  engine::Routine UseLife();
  void StartStoredState(bool firstGame);
  void PlayBgm() const;
  /// Ends when the cut-in has had its time and is hidden again.
  engine::Routine ShowEffect(engine::Ref<engine::Node> effect, Pace pace);
  void SetCardEffectOn();
  void SettCardEffectOff();
  void SetPauseButtonActive();
  void SetPauseButtonNoneActive();
  void SetLightSelf() { SetLight(PLAYER_TYPE_SELF); }
  void SetLightEnemy() { SetLight(PLAYER_TYPE_ENEMY); }
  void SetLight(PlayerType side);
  void SetSelectCardButtonActive(bool multipleFlg, bool cancelActive);
  void SetSelectCardButtonNoneActive();
  void SetColliderEnableDialog(bool dialogActive);
  void OnGameEventInputExecFlg(bool execFlg) override { inputMnanager->execFlg = execFlg; }

  // Dealing, saving and resuming: deal.cpp
  void StartRound();
  engine::Routine Deal();
  void DealCard(int number);
  bool ClaimStartingHand();
  void Save();
  void LoadSaveData();
  void SetLoadWinningLavel();
  void StopMenuMusic() const;
  void OnGameEventAllCard2Deck() override;
  void OnGameEventDeal() override;

  // The finger on the table: touch.cpp
  void OnInputEventHandCardSelect(CardData& card) override;
  void OnInputEventHandCardSelectCancel() override;
  void OnInputEventSelectCancel(CardData& card) override;
  void OnInputEventHandCardResetposition(CardData& card) override;
  void OnInputEventTakeOutCard(CardData& card, CardData& targetCard,
                               TAKEOUT_TYPE takeOutType) override;
  void OnInputEventOpenDeck() override;
  void OnInputEventFieldCardResetposition(CardData& card) override;
  void OnInputEventGetCardScaleUp(PlayerType playerType, CardData& card) override;
  void OnInputEventGetCardScaleBack() override;
  void OnInputEventStartDrag(CardData& card) override;
  void OnInputEventDragMoveCard(CardData& card, engine::Vec3 targetPos) override;
  void OnInputEventEndDrag(CardData& card) override;
  CardData* GetSelectCard() override;
  void OfferTargets(const CardData& card);

  // A turn and its yaku check: turn.cpp
  void BeginOwnTurn();
  /// The target is a field card, a slot's marker, or null for the first free slot.
  bool PlayHandCard(CardData& card, CardData* target, TAKEOUT_TYPE takeOutType);
  bool PlayDeckCard(CardData& card, CardData* target, TAKEOUT_TYPE takeOutType);
  bool IsWinningCapture(const CardData& card, const CardData& target) const;
  void EnemyHandCardTakeOut();
  void DeckCardTakeOut(CardData& card);
  CardData* EnemyTarget(const CardData& card) const;
  void OpenDeck();
  void OnGameEventOpenDeckStart() override;
  void OnGameEventOpenDeckEnd(CardData& card) override;
  void OnGameEventGetFieldGetCard() override;
  void OnGameEventCheckWiningHand() override;
  void OnGameEventNextPlayer() override;
  engine::Routine WinningAnime(Yaku::List newWinningList, bool confirmFlg, int point);
  engine::Routine PlayKoikoiEffect();
  void OnInputButtonKoikoi() override;
  void OnInputButtonNoneKoikoi() override;

  // The result, the streak and the ways on: round_end.cpp
  engine::Routine Finish(bool setResultData);
  engine::Routine SetVictoryChain(bool outSideTweenFlg);
  /// Stores the state that follows the round, with the statistics that its result has booked.
  void BookRound(GameState next, const char* outcome);
  void BookWin(GameState next);
  void AddHistory(const char* type) const;
  void StartNextRound();
  /// False when the scene is being left already.
  bool BeginExit();
  void OnInputButtonFieldCheck() override;
  void OnInputButtonRetry() override;
  void OnInputButtonTitleRankC() override;
  void OnInputButtonLoseTitle() override;
  void OnInputButtonLoseRetry() override;
  void OnInputButtonErrorDirlogBack();
  void OnInputButtonErrorSupport();

  // The pause menu: menu.cpp
  void BuildDialogs();
  void BuildMenu();
  void ResumeFromMenu();
  void OnInputButtonPause() override;
  void OnInputButtonPauseOk() override;
  void OnInputButtonPauseCancel() override;

  // The presents and sharing: present.cpp
  void StartStreakPresent();
  void LeavePresent(std::string next);
  engine::Routine WaitNextScene(std::string next, float wait);
  void OnInputButtonGacha() override;
  void OnInputButtonVictoryChain() override { StartStreakPresent(); }
  void OnInputButtonTitle() override;
  void OnInputButtonGame() override;
  void OnInputButtonCollection() override;
  void OnInputPresentTouch() override;
  void OnInputPresentFade() override;
  void OnInputArtSelect() override;
  void OnInputDetail() override;
  void OnInputDetailBack() override;
  void OnInputLine() override;
  void OnInputTwitter() override;
  void OnInputFb() override {}
  void OnInputTubuyakiCancel() override;

  /// By `PlayerType`.
  std::array<YakuBoard, 2> yakuBoards;
  /// The next round begun in this scene draws a new opponent.
  bool playerChangeFlg = false;
  bool leaving = false;
  engine::Ref<server::ConnectWebRequestObject> m_connect;
  engine::Ref<table::GameMenuDialog> dialogGameMenu;
  engine::Ref<table::YakuListDialog> dialogYakuList;
};

/// Lays out the "Game" scene.
void BuildGameScene(engine::Node& root);

}  // namespace scenes
