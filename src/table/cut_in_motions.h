#pragma once

#include "engine/geometry.h"

/// How the cards of the cut-ins move. Each motion is a pure function of time.
namespace table::motion {

struct CardPose {
  engine::Vec2 at{0};
  float angle = 0;
  float scale = 1;
  float alpha = 1;
  /// From 1, face up, through 0, edge on, to -1, face down.
  float facing = 1;
};

/// The pose of card `index` of `count`, `t` seconds after the cut-in has come on screen.
using Motion = CardPose (*)(int index, int count, float t);

/// A pack is spread and turned face up.
CardPose Spread(int index, int count, float t);
/// A spread is turned face down and gathered.
CardPose Gather(int index, int count, float t);
/// A wheel of cards turns round the lettering.
CardPose Wheel(int index, int count, float t);
/// The cards wind out of the centre into an arch.
CardPose Spiral(int index, int count, float t);
/// They are slapped down one after another.
CardPose Slam(int index, int count, float t);
/// They fall aslant with the rain.
CardPose Downpour(int index, int count, float t);
/// They rise like the sun from behind the band.
CardPose Sunrise(int index, int count, float t);
/// The boar charges, the deer leaps, the butterflies flutter down.
CardPose Wildlife(int index, int count, float t);
/// Two rows rush in from opposite sides.
CardPose Cross(int index, int count, float t);
/// They drop and swing like poem slips on a branch.
CardPose Dangle(int index, int count, float t);
/// They drift in on a stream.
CardPose Stream(int index, int count, float t);
CardPose Hop(int index, int count, float t);
/// They open like a folding fan.
CardPose Unfold(int index, int count, float t);
/// They are tossed up and settle in two loose rows.
CardPose Scatter(int index, int count, float t);
/// Two cards clink like cups.
CardPose Toast(int index, int count, float t);
/// Two cards float up on either side of the moon.
CardPose Float(int index, int count, float t);
/// Pairs snap together.
CardPose Snap(int index, int count, float t);
/// A hand is shown card by card.
CardPose Reveal(int index, int count, float t);

}  // namespace table::motion
