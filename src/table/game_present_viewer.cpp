/*
 * Runs the present screen, from the draw of a picture through the capsule to the card with its
 * price and exits. SetGacha and SetVictoryChainGacha reset the screen, show the headline and await
 * Draw, which starts the capsule routine and returns while that routine waits for a touch.
 * PresentTouch runs beside it, books the picture and the win, and sets openGachaAnime, which lets
 * the capsule open. The flags drawn and openGachaAnime keep the two in step, so BeginPresent
 * clears both before a new present. SetArtOnly skips the capsule and puts the card straight into
 * its final state.
 */
#include "table/game_present_viewer.h"

#include "ads/ad_manager_app.h"
#include "data/collection_data.h"
#include "data/flash_data.h"
#include "data/option_data.h"
#include "data/server_art_data.h"
#include "server/kk_asset_bundle_manager.h"
#include "table/capsule.h"
#include "table/money_text.h"
#include "table/round_records.h"
#include "table/screen_parts.h"

namespace table {
namespace {

using ads::AdManagerApp;
using data::ArtRank;
using data::CollectionType;
using data::KkOptionData;
using data::ServerArtData;
using engine::Node;
using engine::Routine;
using engine::Seconds;
using engine::Vec2;
using engine::Vec3;
using tween::MyTween;

constexpr float kFadeTime = 0.5f;
constexpr float kCapsuleArtScale = 0.88f;
/// From where the picture leaves the capsule to its place over the card.
constexpr Vec3 kCardLift{0, 165, 0};
constexpr float kRollInterval = 0.02f;
/// The rank of a streak present, by the number of tens in the streak.
constexpr ArtRank kStreakRanks[] = {ArtRank::RANK_S, ArtRank::RANK_B, ArtRank::RANK_A};

bool IsStreakPresentDue() { return Match().gameState == data::GAME_STATE_VICTORY_CHAIN; }

/// Moves the saved match past the present.
void AdvanceStreak() {
  data::KkGameData& match = Match();
  // A bonus present is not a win, so this branch leaves the count alone. Call once per present: a
  // second call after a bonus falls due would step past that bonus.
  if (match.gameState == data::GAME_STATE_VICTORY_CHAIN) {
    match.gameState = data::GAME_STATE_DEAL_START;
  } else if (match.gameState == data::GAME_STATE_FINISH) {
    // The count goes up before the test. With a bonus at every tenth win, 9 becomes 10 and leads
    // to the bonus, while 10 becomes 11 and leads to the next deal.
    match.gameState = ++match.victoryChainNum % kBonusStreak == 0 ? data::GAME_STATE_VICTORY_CHAIN
                                                                  : data::GAME_STATE_DEAL_START;
  }
}

}  // namespace

Routine GamePresentViewer::SetGacha(int presentRank) {
  BeginPresent(false);
  rank = static_cast<ArtRank>(presentRank);
  MyTween::Add(fade->GetNode(), kFadeTime).FadeIn();
  gameRank->GetNode().SetActive(true);
  gameRank->PlayUpMoveAnimation(rank, BadgePlace());
  // Outlasts the badge's move, which takes 0.25 s of delay and 1.25 s of travel.
  co_await Seconds{1.6f};
  ShowHeadline("present");
  co_await Draw(CollectionType::NORMAL);
}

Routine GamePresentViewer::SetVictoryChainGacha() {
  BeginPresent(Records().optionData().IsOn(KkOptionData::TUBUYAKI));
  // Coming straight from a win's present the fade is already up, and fading in again would only
  // hold up the headline.
  if (fade->color.a == 0) {
    MyTween::Add(fade->GetNode(), kFadeTime).FadeIn();
    co_await Seconds{kFadeTime};
  }
  // The remainder makes the ranks repeat: 10 wins give index 1 (B), 20 give 2 (A), 30 give 0 (S)
  // and 40 give B again.
  rank = kStreakRanks[Match().victoryChainNum / kBonusStreak % std::size(kStreakRanks)];
  ShowHeadline("present_rensyo");
  Node& headline = presentGetSp->GetNode();
  const Vec3 rest = std::exchange(headline.scale, Vec3{1});
  MyTween::Add(headline, 0.5f).Scale(rest);
  co_await Seconds{0.7f};
  gameRank->GetNode().position = BadgePlace();
  gameRank->GetNode().SetActive(true);
  gameRank->PlayLeftInAnimetion(rank);
  co_await Seconds{1.25f};
  co_await Draw(CollectionType::CHAIN);
}

// Resets what the last present left behind. The old price roll has to be stopped here, or it would
// go on writing its digits and marks over the new card.
void GamePresentViewer::BeginPresent(bool share) {
  tubuyakiFlg = share;
  drawn = real = false;
  openGachaAnime = 0;
  priceRoll.Stop();
  SetFadeTouchable(true);
  Node& tile = artDataSp->GetNode();
  for (const auto* tween : tile.GetInChildren<MyTween>(true)) MyTween::ClearOn(tween->GetNode());
  SetActiveAll({gachaResultSprites, buttons, tile, emptyNotice}, false);
}

void GamePresentViewer::ShowHeadline(std::string_view sprite) {
  Node& node = presentGetSp->GetNode();
  // The scale is put back after the resize, so the headline keeps the size set for it whichever
  // sprite it shows.
  const Vec3 rest = node.scale;
  node.SetActive(true);
  presentGetSp->SetSpriteName(sprite);
  presentGetSp->MakePixelPerfect();
  node.scale = rest;
}

Vec3 GamePresentViewer::BadgePlace() const {
  const Node& space = *gameRank->GetNode().Parent();
  // The headline and the badge may have different parents, so the place goes through world space
  // into the badge parent's own, then 70 units down.
  return space.WorldToLocal(presentGetSp->GetNode().WorldPosition()) - Vec3{0, 70, 0};
}

Routine GamePresentViewer::Draw(CollectionType collectionType) {
  nowloding->SetActive(true);
  engine::UnloadUnusedAssets();
  // Gives the loading sign a frame on screen. The draw and the atlas load run in one stretch, so
  // without this wait the sign would go on and off unseen.
  co_await engine::NextFrame{};
  GachaArtLots(collectionType);
  nowloding->SetActive(false);
  if (!lotsArtData) {
    SkipCapsule();
    co_return;
  }
  ballSeparate->Get<toolkit::Sprite>()->SetSpriteName(texRank.at(rank) + "_lower");
  ballSeparateUpper->Get<toolkit::Sprite>()->SetSpriteName(texRank.at(rank) + "_upper");
  artDataSp->GetNode().position = artInitPos;
  ballSeparate->SetActive(false);
  gachaOpen->SetActive(true);
  gachaOpenAnime->Sample(kCapsuleLightClip, 0);
  // Started, not awaited, so Draw and its caller end here while the capsule goes on waiting for
  // the touch. The fade then stays untouchable until ShowCard.
  StartRoutine(GachaOpenAnimetion());
  SetFadeTouchable(false);
}

void GamePresentViewer::GachaArtLots(CollectionType collectionType) {
  FillCard(ServerArtData::instance().DrawLotsArtData(collectionType, rank));
  artDataSp->GetNode().SetActive(false);
  ShowPrice(PRICE_REAL_STR[0]);
  // Set even when nothing was found, and only after the card is filled, because PresentTouch waits
  // for it and then reads lotsArtData.
  drawn = true;
}

void GamePresentViewer::FillCard(data::ArtPtr art) {
  lotsArtGroupData = art ? ServerArtData::instance().GetArtGroupData(art->artId) : nullptr;
  // A picture without a group counts as no picture. Whenever lotsArtData is set, lotsArtGroupData
  // is set too, and ShowMarks relies on that.
  lotsArtData = lotsArtGroupData ? art : nullptr;
  if (!lotsArtData) return;

  engine::AtlasPtr atlas = server::KkAssetBundleManager::LoadUIAtlas(lotsArtGroupData->groupName);
  std::string sprite = ServerArtData::ART_ITEM_PREFIX + art->artId;
  // Only the image falls back to the placeholder; title, price and booking still use the picture
  // that was drawn.
  if (!atlas || !atlas->Find(sprite)) {
    atlas = toolkit::AtlasNamed("Table");
    sprite = "art_placeholder";
  }
  artDataSp->SetArtSprite(atlas, lotsArtGroupData->artRank, sprite, kCapsuleArtScale);
  artTitleLabel->text = art->artTitle;
  artCreaterName->text = "作者 " + art->artistName;
  artCreatYearLabel->text = "制作年 " + art->createYear;
}

void GamePresentViewer::SkipCapsule() {
  // Only the match knows the points to journal, so the win is booked as a touch would book it.
  receiver->Send("OnButtonPresentTouch");
  gameRank->GetNode().SetActive(false);
  emptyNotice->SetActive(true);
  ShowExits(IsStreakPresentDue());
}

Routine GamePresentViewer::GachaOpenAnimetion() {
  co_await RollCapsuleIn();
  ShowWaiting(true);
  // PresentTouch does not pause between setting this flag and booking, so by the time the capsule
  // opens the match has moved on and the owned count includes this picture.
  co_await engine::Until{[this] { return openGachaAnime != 0; }};

  ShowWaiting(false);
  SetActiveAll({gameRank->GetNode(), presentGetSp->GetNode()}, false);
  ballSeparate->Get<engine::Animation>()->Play(kCapsuleOpenClip);
  // False only for the first capsule. Later ones stop the light first, so that Play starts it
  // afresh.
  if (std::exchange(animeRestart, true)) gachaOpenAnime->Stop();
  gachaOpenAnime->Play();
  PlaySe(lightSe);
  co_await Seconds{0.8f};
  co_await RaisePicture();

  gachaOpen->SetActive(false);
  ShowCard();
  SetActiveAll({newSp->GetNode(), chainSp->GetNode()}, false);
  // The handle is kept so that BeginPresent can stop the roll. The exits appear at once and do not
  // wait for the price to settle.
  priceRoll = StartRoutine(SetPriceAnimetion(lotsArtData->price));
  ShowExits(IsStreakPresentDue());
}

Routine GamePresentViewer::RollCapsuleIn() {
  co_await engine::NextFrame{};
  Node& ball = *ballSeparate;
  // at() throws for a rank outside the table's three entries, so the rank must be S, A or B.
  const Vec3 place = SeatCapsule(ball, RANK_PRESENT_SCALE.at(rank));
  ball.Get<engine::Animation>()->Sample(kCapsuleClosedClip, 0);
  ball.position = place + Vec3{10000, 0, 0};
  ball.SetAngle(0);
  ball.SetActive(true);
  MyTween::Move(ball, place, 1).Rotate(360);
  // Slightly longer than the one-second roll, so the clip starts only once the capsule is at rest.
  co_await Seconds{1.1f};
  ball.Get<engine::Animation>()->Play(kCapsuleClosedClip);
}

void GamePresentViewer::ShowWaiting(bool waiting) {
  SetActiveAll({message, presentMsgSp->GetNode(), ballCollider}, waiting);
}

Routine GamePresentViewer::RaisePicture() {
  Node& tile = artDataSp->GetNode();
  selectArt = false;
  tile.SetActive(true);
  artDataSp->collider->SetEnabled(false);
  for (const auto& part : {artDataSp->art, artDataSp->frame}) {
    Node& node = part->GetNode();
    // The resting place is read before the shift, as it is the target of the tween that brings the
    // part back up.
    const Vec3 place = node.position;
    node.position.y -= 250;
    node.scale = Vec3{0.01f};
    part->color.a = 0;
    MyTween::Move(node, place, 0.8f).Scale(Vec3{1}).FadeIn();
  }
  co_await Seconds{1};

  const float scale = CalcSmallRate(artDataSp->ArtSize());
  MyTween::Move(tile, tile.position + kCardLift, 1.5f);
  MyTween::Add(*artDataSp->artSet, 1.5f).Scale({scale, scale, 1}).OnUpdate += [this] {
    // RaisePicture returns 0.5 s into this 1.5 s tween, so the card can already be touched. Once
    // ArtSelect has enlarged the picture, the hit area must no longer follow the card's size.
    if (!selectArt) artDataSp->SetHitSize();
  };
  co_await Seconds{0.5f};
}

Routine GamePresentViewer::PresentTouch(int totalPoint) {
  co_await engine::Until{[this] { return drawn; }};
  // The first touch gets 0 and goes on; a repeated touch gets 1 and leaves, so a present is booked
  // once.
  if (std::exchange(openGachaAnime, 1) != 0) co_return;
  // Were the picture stored without the win, the same win could be presented again.
  const data::SaveManager::Batch present;
  if (lotsArtData) {
    Records().collectionData().AddHasData(lotsArtData);
    Records().collectionData().OnSave();
  }
  AdvanceStreak();
  SaveRound(data::KkPlayHistoryData::TYPE_WIN, totalPoint);
  // An empty draw still counts as a win; only the collection, the download mark and the vibration
  // are left out.
  if (!lotsArtData) co_return;
  data::KkFlashData::instance().kvs.try_emplace(data::KkFlashData::COLLECTION_DOWLOAD_CHECK, true);
  if (Records().optionData().IsOn(KkOptionData::VIBRATION)) engine::Vibrate();
}

void GamePresentViewer::ShowCard() {
  artDataSp->collider->SetEnabled(true);
  SetFadeTouchable(true);
  gachaResultSprites->SetActive(true);
  getNumLabel->text = std::to_string(Records().collectionData().GetHasDataNum(lotsArtData->artId));
}

// While a streak present is due, its button is the only way on: the other exits, the share window
// and the banner wait until that present has been taken. FillCard must have run, since the
// collection and detail buttons depend on lotsArtData.
void GamePresentViewer::ShowExits(bool streakPresentDue) {
  buttons->SetActive(true);
  buttonVictoryChain->SetActive(streakPresentDue);
  SetActiveAll({buttonGameStart, buttonTitle}, !streakPresentDue);
  buttonCollection->SetActive(!streakPresentDue && lotsArtData);
  detailButton->SetActive(lotsArtData && !lotsArtData->detail.empty());
  const bool share = tubuyakiFlg && !streakPresentDue;
  tubuyaki->SetOutside(!share);
  AdManagerApp::instance().SetVisibleBunnerCorvane(!share && !streakPresentDue);
}

void GamePresentViewer::SetArtOnly(data::ArtPtr art) {
  BeginPresent(false);
  fade->color.a = 1;
  ShowWaiting(false);
  SetActiveAll({gameRank->GetNode(), presentGetSp->GetNode(), gachaOpen}, false);
  FillCard(std::move(art));
  ShowExits(false);
  emptyNotice->SetActive(!lotsArtData);
  if (!lotsArtData) return;

  const float scale = CalcSmallRate(artDataSp->ArtSize());
  // The same place and scale that RaisePicture's tweens end on.
  artDataSp->GetNode().position = artInitPos + kCardLift;
  artDataSp->artSet->scale = {scale, scale, 1};
  artDataSp->SetHitSize();
  ShowCard();
  ShowPrice(std::to_string(lotsArtData->price));
  ShowMarks();
}

// Rolls ten full frames, then fixes one more digit from the right every ten steps. For 1200, step
// 10 shows "468", step 20 "460", step 30 "400" and step 40 "200"; step 50 ends the loop after
// about a second and RealEnd writes the whole price. A touch clears real, which ends the loop at
// its next check.
Routine GamePresentViewer::SetPriceAnimetion(int price) {
  const std::string digits = std::to_string(price);
  const double start = engine::Now();
  real = true;
  for (size_t step = 0; real; ++step) {
    PlaySe(realSe);
    std::string shown(PRICE_REAL_STR[step % PRICE_REAL_NUM]);
    if (step >= PRICE_REAL_NUM) {
      const size_t settled = step / PRICE_REAL_NUM - 1;
      if (settled == digits.size()) break;
      shown = shown.substr(0, digits.size() - 1 - settled) + digits.substr(digits.size() - settled);
    }
    ShowPrice(shown);
    // Timed from the start: waits of their own would each be rounded up to two frames.
    co_await Seconds{static_cast<float>(start + (step + 1) * kRollInterval - engine::Now())};
  }
  RealEnd();
  ShowMarks();
}

void GamePresentViewer::RealEnd() {
  // Lets a touch on the fade and the routine's own end both call this: the first finishes the
  // roll, the second does nothing.
  if (!std::exchange(real, false)) return;
  PlaySe(realEndSe);
  ShowPrice(std::to_string(lotsArtData->price));
}

void GamePresentViewer::ShowPrice(std::string_view digits) { priceLabel->text = MoneyText(digits); }

void GamePresentViewer::ShowMarks() {
  const bool chain = lotsArtGroupData->collectionType == CollectionType::CHAIN;
  chainSp->GetNode().SetActive(chain);
  // The count was read after booking, so "1" means that this is the first copy. ShowCard must
  // therefore run before ShowMarks.
  newSp->GetNode().SetActive(getNumLabel->text == "1");
  newSp->GetNode().position = chain ? NEW_POS_CHAIN : NEW_POS_NORMAL;
}

// Fits the longer side: 500 by 1000 gives 0.25, a height of 250, and 700 by 350 gives 0.5, a width
// of 350. A square goes by its width.
float GamePresentViewer::CalcSmallRate(Vec2 artScale) {
  return artScale.y > artScale.x ? 250 / artScale.y : 350 / artScale.x;
}

void GamePresentViewer::ArtSelect() {
  const auto showSurroundings = [this](bool shown) {
    SetActiveAll({gachaResultSprites, buttons, tubuyaki->GetNode()}, shown);
    // The house banner would cover the share window's buttons.
    AdManagerApp::instance().SetVisibleBunnerCorvane(shown && tubuyaki->outside);
    AdManagerApp::instance().SetVisibleBunner(shown);
  };
  if (selectArt) {
    // The surroundings come back through the callback handed to ZoomOut, while selectArt flips at
    // once.
    artDataSp->ZoomOut([showSurroundings] { showSurroundings(true); });
  } else {
    showSurroundings(false);
    artDataSp->ZoomIn({0, artDataSp->IsLandscape() ? -356 : -476, 0}, fade->Box().Size());
  }
  selectArt = !selectArt;
}

void GamePresentViewer::OpenDetailDialog() {
  ShowDetailDialog(true);
  // Reached from the detail button, which ShowExits shows only when there is a picture with detail
  // text.
  detailDialog->SetData(*lotsArtData);
  detailDialog->ResetPosition();
}

void GamePresentViewer::ShowDetailDialog(bool shown) {
  SetActiveAll({buttons, gachaResultSprites, tubuyaki->GetNode()}, !shown);
  detailDialog->GetNode().SetActive(shown);
  SetFadeTouchable(!shown);
}

void GamePresentViewer::CloseTubuyakiWindow() {
  tubuyaki->SetOutside(true);
  // Cleared so that a later ShowExits does not bring the window back for this present.
  tubuyakiFlg = false;
  AdManagerApp::instance().SetVisibleBunnerCorvane(true);
}

void GamePresentViewer::SetFadeTouchable(bool touchable) {
  fade->GetNode().Get<engine::Collider>()->SetEnabled(touchable);
}

}  // namespace table
