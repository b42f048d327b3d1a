// The title's lives: hearts, surplus, timer, and the start button that depends on them.

#include "data/heart_data.h"
#include "data/server_data.h"
#include "data/user_life_data.h"
#include "scenes/title/title_controller.h"

namespace scenes {
namespace {

using data::ServerData;
using data::UserLifeData;
using engine::Vec3;

// From 8 hearts on, the mini size is used, for a whole case and not just for the extra hearts.
constexpr int kMostFullSizeHearts = 7;
constexpr float kColumnStep = 63, kRowStep = 57;
constexpr float kSurplusGap = 44, kMiniSurplusGap = 30;
constexpr float kMiniSurplusScale = 0.85f;
constexpr int kHeartDepth = 10;
/// From this many lives on, no video is offered.
constexpr int kLifeLimit = 99;
/// How far below the hearts the timer can lie before it meets the start button.
constexpr float kTimerRoom = 75;

/// Where the hearts of a case and their texts go, from the hearts' anchor.
struct HeartGrid {
  // A row holds the mean of the initial and the largest case. With 5 and 10 that is 7, so a case
  // of 10 wraps into 7 and 3, while a case of 7 stays in one row. The sum is taken in 64 bits so
  // that it cannot overflow. A mean of 0 or less means no wrapping.
  explicit HeartGrid(int heartCase)
      : mini(heartCase > kMostFullSizeHearts), scale(mini ? LifeAnimation::MINI_SCALE_RATE : 1) {
    const ServerData& server = ServerData::instance();
    const int64_t perRow = (int64_t{server.life_initnum} + server.lifecase_maxnum) / 2;
    wraps = perRow > 0 && perRow < heartCase;
    columns = wraps ? static_cast<int>(perRow) : heartCase;
  }

  float RowStep() const { return kRowStep * scale; }
  float HalfWidth() const { return kColumnStep * scale * (columns - 1) / 2; }
  // Needs columns above 0. An empty case has 0 columns, but CreatLife then has no hearts to place
  // and does not call this. With 7 columns, heart 8 goes to row 1, column 1.
  Vec3 Heart(int i) const {
    const int row = i / columns, column = i % columns;
    return {kColumnStep * scale * column - HalfWidth(), -RowStep() * row, 0};
  }
  // One row step below the last row. Two rows are the most it counts with, and they hold about
  // life_initnum plus lifecase_maxnum hearts.
  Vec3 Timer() const { return {0, -RowStep() * (wraps ? 2 : 1), 0}; }
  Vec3 Surplus() const {
    return {HalfWidth() + (mini ? kMiniSurplusGap : kSurplusGap), wraps ? -RowStep() / 2 : 0, 0};
  }

  bool mini;
  float scale;
  bool wraps;
  int columns;
};

}  // namespace

void TitleController::EachStep() {
  if (state != UPDATE) return;
  heartConnectSp->GetNode().SetActive(false);
  UserLifeData& life = UserLifeData::instance();
  life.UpdateLife();
  const int lives = life.GetHasLifeNum();
  // Below a full case the timer runs, so the display is refreshed at each step; otherwise a
  // changed count is the sole reason.
  if (lives != shownLives || lives < life.GetHasLifeCase()) RefreshLives();
}

// Rebuilds the hearts even if their number is unchanged, whereas RefreshLives rebuilds on a
// different case size only.
void TitleController::RenewLifeDisp() {
  const UserLifeData& life = UserLifeData::instance();
  CreatLife(life.GetHasLifeNum(), life.GetHasLifeCase());
  RefreshLives();
}

// The hearts come first, since SetHeartOnSprite may rebuild them and move the texts set
// afterwards.
void TitleController::RefreshLives() {
  const UserLifeData& life = UserLifeData::instance();
  shownLives = life.GetHasLifeNum();
  SetHeartOnSprite();
  ShowSurplus(shownLives - life.GetHasLifeCase());
  ShowStartButton(shownLives);
  ShowTimer();
}

void TitleController::CreatLife(int heartValue, int heartCase) {
  // Empties the list before the nodes are destroyed, so it holds no heart that is on its way out.
  for (const auto& heart : std::exchange(heartSprites, {})) heart->GetNode().Destroy();
  const HeartGrid grid(heartCase);
  for (int i = 0; i < heartCase; ++i) {
    engine::Node& node = hearts->Instantiate("Heart" + std::to_string(i), lifePrefub);
    node.position = grid.Heart(i);
    node.scale = Vec3{grid.scale};
    LifeAnimation& heart = *node.Get<LifeAnimation>();
    // Rising depths give neighbouring hearts a fixed order where they overlap.
    heart.lifeSp->depth = kHeartDepth + i;
    heart.miniScale = grid.mini;
    heartSprites.emplace_back(heart);
  }

  const Vec3 anchor = hearts->position;
  heartLabelSp->GetNode().position =
      anchor + Vec3{0, (grid.RowStep() + heartLabelSp->height) / 2, 0};
  heartTime->position = heartConnectSp->GetNode().position = anchor + grid.Timer();
  heartPlus->position = anchor + grid.Surplus();
  heartPlus->scale = Vec3{grid.mini ? kMiniSurplusScale : 1};
  // Lifts the panel just enough to keep the timer off the start button. One full-size row puts the
  // timer 57 down, within the room of 75, so nothing moves; two rows put it 114 down and lift the
  // panel by 39.
  heartPanel->position.y = std::max(0.f, -grid.Timer().y - kTimerRoom);
  adMovieButton->SetActive(UserLifeData::instance().GetHasLifeNum() < kLifeLimit);
  ShowSurplus(heartValue - heartCase);

  // A rebuild also stores lives and case in the heart data, so calling CreatLife is more than a
  // matter of display.
  data::KkHeartData& record = data::KkDataManager::instance().heartData();
  record.SetInheritLifeInfo(heartValue, heartCase, false);
  record.OnSave();
}

// Returns how many hearts began to light up, which is 0 while they are hidden.
int TitleController::SetHeartOnSprite() {
  const int lives = UserLifeData::instance().GetHasLifeNum();
  const int heartCase = UserLifeData::instance().GetHasLifeCase();
  // A negative case builds no hearts, so it has to be compared as 0; otherwise it would never
  // match the list and would force a rebuild on each call.
  if (std::max(heartCase, 0) != std::ssize(heartSprites)) CreatLife(lives, heartCase);
  // Hidden hearts wait, so that the player sees them light up.
  if (!hearts->IsActiveInTree()) return 0;
  int started = 0;
  for (int i = 0; i < std::min(lives, heartCase); ++i) {
    LifeAnimation& heart = *heartSprites[i];
    // Counts just the hearts started in this call, so the first to light gets 0 even if others
    // before it are already lit.
    if (heart.CanLight()) heart.StartRoutine(heart.SetOnStartAnime(started++));
  }
  return started;
}

void TitleController::ShowSurplus(int surplus) {
  heartPlus->SetActive(surplus > 0);
  if (surplus > 0) heartPlusLabel->text = std::to_string(surplus);
}

// A match that can be resumed needs no life, so the start button stays and takes the resuming
// caption.
void TitleController::ShowStartButton(int lives) {
  const bool canPlay = lives > 0 || CanResume();
  gameStartButton->GetNode().SetActive(canPlay);
  heartShortButton->SetActive(!canPlay);
  gameStartButtonMsgSp->SetSpriteName(CanResume() ? "txt_saisen" : "txt_gamestart");
  gameStartButtonMsgSp->MakePixelPerfect();
}

void TitleController::ShowTimer() {
  UserLifeData& life = UserLifeData::instance();
  const int left =
      std::max(0, ServerData::instance().life_healtime - life.GetLifeRecorverSeconds());
  heartTime->SetActive(life.GetHasLifeNum() < life.GetHasLifeCase());
  // There is no place for hours.
  const int minutes = left / 60 % 60, seconds = left % 60;
  heartTimeM1->SetSpriteName(std::to_string(minutes / 10));
  heartTimeM2->SetSpriteName(std::to_string(minutes % 10));
  heartTimeS1->SetSpriteName(std::to_string(seconds / 10));
  heartTimeS2->SetSpriteName(std::to_string(seconds % 10));
}

// Shows the loss of one life without changing the stored count. With 7 lives in a case of 5, the
// surplus drops from 2 to 1 and no heart goes out; with 3 lives, the third heart does.
engine::Routine TitleController::PutOutLife() {
  const int lives = UserLifeData::instance().GetHasLifeNum();
  const int surplus = lives - UserLifeData::instance().GetHasLifeCase();
  if (surplus > 0) co_return ShowSurplus(surplus - 1);
  if (lives < 1 || lives > std::ssize(heartSprites)) co_return;

  const engine::Ref<LifeAnimation> heart = heartSprites[lives - 1];
  if (heart->state != LifeAnimation::ON) co_return;
  heart->StartRoutine(heart->SetOffStartAnime(0));
  // CreatLife may destroy the heart during its animation, so the wait also ends when the reference
  // is empty.
  co_await engine::Until{[heart] { return !heart || heart->state == LifeAnimation::OFF; }};
}

}  // namespace scenes
