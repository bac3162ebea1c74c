#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/draw/sprite.h"

namespace engine {

// A whole SVG file or one of its parts. Places are the SVG's own: y down.
struct SvgDrawing {
  std::string markup;
  Rect box;
  Vec2 origin;
  Border border;
};

// An SVG file, checked and split into its named parts.
struct SvgFile {
  // Throws "file:line: what is wrong", also for elements that the rasteriser would silently skip.
  static SvgFile Parse(std::string_view text, std::string_view fileName);

  // A complete document that shows the drawing's box on exactly width x height pixels.
  std::string Document(const SvgDrawing& drawing, int width, int height) const;

  SvgDrawing whole;
  std::map<std::string, SvgDrawing, std::less<>> parts;
  std::string definitions;     // gradients, which the parts share
  std::string rootAttributes;  // styles that everything inherits
};

}  // namespace engine
