#pragma once

#include "engine/draw/raster/raster_source.h"

// The game's one typeface, League Spartan ExtraBold, with DejaVu Sans Bold for what that lacks.
// Lengths are in ems. Every function throws when the fonts are not installed.
namespace engine::Font {

float CapHeight();
// From the start of `letter` to the start of `next`, kerning included. `next` is 0 at the end of a line.
float Advance(char32_t letter, char32_t next);
// The letter with its pen position at (0, 0); for an `outline` above 0, the band of that reach along its edge.
const RasterSource& Glyph(char32_t letter, float outline);

}  // namespace engine::Font
