/*
 * Plays one-shot sprite animations and reports their end through a callback. AddGamePopup creates
 * the three animation nodes and fills the references that the start methods use, so a popup has to
 * be made through it or be given them by hand.
 */
#include "table/game_popup.h"

#include "toolkit/build.h"

namespace table {
namespace {

void Play(tween::MySpriteAnimetion& animation, const std::string& name,
          GamePopup::Action onFinish) {
  animation.SetSprite(toolkit::AtlasNamed(name), name);
  // Set before the start, so that the callback is in place however soon the animation ends.
  animation.onFinish = std::move(onFinish);
  animation.StartAnimetion();
}

}  // namespace

void GamePopup::StartTaisenKaishiAnime(Action onFinish) {
  StartTaisenAnime("taisen_kaishi", std::move(onFinish));
}

void GamePopup::StartTaisenSyuuryouAnime(Action onFinish) {
  StartTaisenAnime("taisen_syuuryou", std::move(onFinish));
}

void GamePopup::StartTaisenAnime(const std::string& taisenType, Action onFinish) {
  // While one is playing, the new request is dropped together with its onFinish, and the caller is
  // not told.
  if (!taisenSpAnime->IsPlaying()) Play(*taisenSpAnime, taisenType, std::move(onFinish));
}

bool GamePopup::StartWinningAnime(Action onFinish) {
  // The match start and end animation is not considered here, so it does not block this one.
  if (frameSpAnime->IsPlaying() || winningSpAnime->IsPlaying()) return false;
  Play(*winningSpAnime, "koikoi", std::move(onFinish));
  return true;
}

GamePopup& AddGamePopup(engine::Node& parent) {
  engine::Node& root = parent.AddChild("GamePopup");
  const auto addAnimation = [&root](std::string_view name) -> tween::MySpriteAnimetion& {
    return toolkit::AddSprite(root, name, {}).GetNode().Add<tween::MySpriteAnimetion>();
  };
  auto& popup = root.Add<GamePopup>();
  popup.frameSpAnime = addAnimation("Frame");
  popup.taisenSpAnime = addAnimation("Taisen");
  popup.winningSpAnime = addAnimation("Winning");
  return popup;
}

}  // namespace table
