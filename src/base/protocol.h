#pragma once

/// Values that the game and its servers must agree on.
namespace base {

/// Added by the game to "value" and "case" of the life text, and taken off again by the server.
inline constexpr int kLifeValueOffset = 3;
inline constexpr int kLifeCaseOffset = 7;

}  // namespace base
