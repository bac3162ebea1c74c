#pragma once

// Where the player is sets the gains of the mix's buses. A match is dense, its troops' blows piling up over its music;
// the lobby is its music and a tap now and then, each sound standing over the music as far as in the match. So the
// lobby's music and effects are heard through buses raised over the match's, which keeps the lobby near the match's
// loudness and leaves every sound where it stands against the others of its own scene.
namespace brontel::LobbyMix {

// Decibels, over the buses of the match; the players' volumes come on top.
inline constexpr float kLift = 4.5f;

// From the start to the first match, and after each.
void Enter();
// From the search for an opponent to the match's end.
void Leave();

}  // namespace brontel::LobbyMix
