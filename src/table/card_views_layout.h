#pragma once

#include "table/deck_card_viewer.h"
#include "table/field_card_viewer.h"
#include "table/get_card_viewer.h"
#include "table/hand_card_viewer.h"

/// The card views as a scene places them. All six go under one panel at the centre of the screen,
/// which a winning strike shakes. Each still needs its `Init`.
namespace table {

/// These two stand at the panel's origin until the match puts them on the side that the player
/// chose.
FieldCardViewer& AddFieldView(toolkit::Panel& table);
DeckCardViewer& AddDeckView(toolkit::Panel& table);

HandCardViewer& AddHandView(toolkit::Panel& table, data::PlayerType side);
GetCardViewer& AddPilesView(toolkit::Panel& table, data::PlayerType side);

}  // namespace table
