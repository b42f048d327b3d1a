/*
 * Plays the entrances of the rank badge and builds it. Both entrances go through Show, which picks
 * the letter's sprite, and then run on tweens while the caller gets a duration back at once.
 * Neither activates the badge's own node, so the caller has to do that.
 */
#include "table/game_rank.h"

#include "data/server_art_data.h"
#include "table/screen_parts.h"
#include "toolkit/build.h"
#include "tween/my_tween.h"

namespace table {

using data::ServerArtData;
using engine::Node;
using engine::Vec3;
using tween::MyTween;

float GameRank::PlayLeftInAnimetion(int rankValue) {
  Show(rankValue);
  // Hidden again after Show, because LeftIn brings the letter in 0.2 s later, when the plate is
  // nearly in place.
  rankValueSp->GetNode().SetActive(false);
  StartRoutine(LeftIn(rankValue != ServerArtData::ArtGroupData::RANK_C));
  // The last tween ends about 0.6 s in; the rest is time to read the badge.
  return 1.05f;
}

float GameRank::PlayUpMoveAnimation(int rankValue, Vec3 targetPos) {
  constexpr float kDelay = 0.25f, kTime = 1.25f;
  Show(rankValue);
  MyTween::Add(GetNode(), kTime, kDelay).Move(targetPos, MyTween::EaseBackIn);
  return kDelay + kTime;
}

void GameRank::Show(int rankValue) {
  rankSp->GetNode().SetActive(true);
  rankValueSp->GetNode().SetActive(true);
  rankValueSp->SetSpriteName(ServerArtData::RANK_SP_NAME[rankValue]);
}

engine::Routine GameRank::LeftIn(bool strong) {
  Node& plate = rankSp->GetNode();
  // Only the plate moves, inside the badge, so the place that the caller gave the badge itself is
  // kept.
  plate.position.x = -620;
  MyTween::Move(plate, Vec3{0}, 0.3f);
  co_await engine::Seconds{0.2f};

  Node& letter = rankValueSp->GetNode();
  letter.SetActive(true);
  letter.scale = Vec3{5};
  MyTween& stamp = MyTween::Add(letter, 0.4f);
  stamp.Scale(Vec3{1}, strong ? MyTween::EaseBounceOut : nullptr);
  if (strong) {
    // The angle reads back as 300, so the letter spins most of a turn as it lands.
    letter.SetAngle(-60);
    stamp.Rotate(0);
  }
  stamp.OnStart += [se = strong ? strongSe : normalSe] { PlaySe(se); };
}

GameRank& AddGameRank(Node& parent, engine::Vec2 at, int depth) {
  Node& node = parent.AddChild("GameRank", {at, 0}, false);
  node.scale = Vec3{0.82f};
  auto& rank = node.Add<GameRank>();
  rank.rankSp = toolkit::AddSprite(node, "Plate",
                                   {.atlas = "UI", .sprite = "rank_plate", .depth = depth + 1});
  AddHalo(rank.rankSp->GetNode(), {0, 0}, 330, depth);
  rank.rankValueSp =
      toolkit::AddSprite(node, "Letter", {.atlas = "UI", .sprite = "rank_d", .depth = depth + 2});
  // Show replaces the letter's first sprite before an entrance plays.
  rank.normalSe = {"Sounds/Se/se_rank_normal"};
  rank.strongSe = {"Sounds/Se/se_rank_strong"};
  return rank;
}

}  // namespace table
