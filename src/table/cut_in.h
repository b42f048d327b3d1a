#pragma once

#include "engine/node.h"
#include "game/kk_card.h"
#include "table/cut_in_motions.h"
#include "table/particles.h"

namespace table {

/// A full-screen flourish: cards in motion over a brush stroke that carries a word.
struct CutIn {
  /// Sprites of the atlas "Cutin".
  const char* lettering;
  const char* band;
  const char* underBand;
  /// The rays' colour as 0xRRGGBB.
  unsigned light;
  motion::Motion motion;
  game::Cards cards;
  Particles::Kind air;
  /// The moment at which the lettering lands.
  float impact = 0.42f;
  float length = 1.7f;
  /// A moon rises in place of the rays.
  bool moon = false;
};

/// The time for which a cut-in that has just been started is kept off the screen.
inline constexpr float kCutInLeadIn = 0.1f;

/// Fills a node with the cut-in's sprites and the `engine::Animation` that plays it.
void BuildCutIn(engine::Node& node, const CutIn& cutIn, int panelDepth);

}  // namespace table
