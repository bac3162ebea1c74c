/*
 * Measures and rasterises single glyphs from two faces that fontconfig finds, and keeps measures
 * and glyph sources for the rest of the run. All public functions go through one Typeface, built
 * on first use, which sends a letter to the main face or the fallback. Lengths are in ems, so they
 * hold at any size. The caches and the drawing fonts are shared without a lock, so calls must not
 * overlap.
 */
#include "engine/draw/text/font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/draw/raster/surface.h"
#include "engine/text/utf8.h"

namespace engine::Font {
namespace {

constexpr int kMeasuringSize = 1000;  // pixels to the em
constexpr float kOutlineSteps = 100;  // outlines within a hundredth of an em share their glyphs

std::string FindFontFile(FcConfig* config, const char* family, int weight) {
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  const Pattern wanted(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger, weight, nullptr),
      FcPatternDestroy);
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result;
  const Pattern match(FcFontMatch(config, wanted.get(), &result), FcPatternDestroy);
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    throw std::runtime_error(fmt::format("the font {} is not installed", family));
  }
  // The string belongs to the matched pattern, so it is copied before the pattern is destroyed.
  return reinterpret_cast<const char*>(file);
}

// The file is opened twice because Rasterise changes the size and outline of its font, while the
// measuring one has to stay at kMeasuringSize with no outline.
class Face {
 public:
  explicit Face(const std::string& file) : measuring(Open(file)), drawing(Open(file)) {}

  bool Has(char32_t letter) const { return TTF_GlyphIsProvided32(measuring.get(), letter); }

  float Top(char32_t letter) const {
    int top = 0;
    TTF_GlyphMetrics32(measuring.get(), letter, nullptr, nullptr, nullptr, &top, nullptr);
    return static_cast<float>(top) / kMeasuringSize;
  }

  // Kerning comes out only by shaping. The blanks keep overhanging ink out of the width.
  float ShapedWidth(std::u32string_view letters) const {
    int width = 0, blanks = 0;
    TTF_SizeUTF8(measuring.get(), fmt::format("  {}  ", EncodeUtf8(letters)).c_str(), &width, nullptr);
    TTF_SizeUTF8(measuring.get(), "    ", &blanks, nullptr);
    // If the padded text is 2200 pixels wide and the four blanks alone are 1000, the letters take
    // 1.2 em.
    return static_cast<float>(width - blanks) / kMeasuringSize;
  }

  Raster Rasterise(char32_t letter, float outline, float pixelsPerEm) const {
    // The library takes whole pixels for both; the size gives way so that the outline keeps its weight.
    const int reach = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * pixelsPerEm))) : 0;
    // An outline of 0.05 at 48 pixels to the em is 2.4 pixels, so reach is 2 and the size becomes
    // 2 / 0.05 = 40. A thin outline of 0.01 at 20 is raised to 1 pixel, which would ask for size
    // 100; the cap holds it to 26.
    const int size = std::lround(reach > 0 ? std::min(reach / outline, 1.3f * pixelsPerEm) : pixelsPerEm);
    TTF_Font* font = drawing.get();
    // The last glyph may have left its outline set, and the metrics are wanted without one.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, size);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
    // Where the letter's origin lies in the picture, counted from the top left. Ink that starts
    // left of the origin pushes it right: left = -2 with a reach of 3 gives x = 5.
    const Vec2 pen(std::max(-left, 0) + reach, std::max(top, TTF_FontAscent(font)) + reach);

    TTF_SetFontOutline(font, reach);
    const Picture picture = ToPicture(Surface(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255})));
    const float em = size;
    // The lower left corner with y up: a pen at 40 in a picture 52 high puts the bottom at -12.
    const Vec2 corner(-pen.x, pen.y - picture.height);
    // The box grows by the same pixel on each side as the picture, so the ink stays in place. It
    // is divided by the size really used, not by the one asked for.
    return MakeRaster(WithMargin(picture),
                      {(corner - 1.f) / em, (corner + Vec2(picture.width, picture.height) + 1.f) / em});
  }

 private:
  using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  static Handle Open(const std::string& file) {
    Handle font(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
    if (!font) throw std::runtime_error(fmt::format("cannot open the font {}: {}", file, TTF_GetError()));
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
  }

  static Picture WithMargin(const Picture& picture) {
    Picture wider(picture.width + 2, picture.height + 2);
    for (int y = 0; y < picture.height; ++y) std::copy_n(&picture.At(0, y), picture.width, &wider.At(1, y + 1));
    return wider;
  }

  Handle measuring, drawing;
};

// One unit is one em here, so pixels per unit are passed on as pixels per em. The face is held by
// reference and must outlive the source.
class GlyphSource : public RasterSource {
 public:
  GlyphSource(const Face& face, char32_t letter, float outline) : face(face), letter(letter), outline(outline) {}

  Vec2 Extent() const override { return {1, 1}; }
  Raster Rasterise(float pixelsPerUnit) const override { return face.Rasterise(letter, outline, pixelsPerUnit); }

 private:
  const Face& face;
  char32_t letter;
  float outline;
};

struct Library {
  Library() { TTF_Init(); }
  ~Library() { TTF_Quit(); }
};

struct Typeface {
  explicit Typeface(FcConfig* config)
      : main(FindFontFile(config, "League Spartan", FC_WEIGHT_EXTRABOLD)),
        fallback(FindFontFile(config, "DejaVu Sans", FC_WEIGHT_BOLD)) {}

  const Face& FaceOf(char32_t letter) const {
    return main.Has(letter) && !IsOrdinalIndicator(letter) ? main : fallback;
  }

  // The main face draws ª and º as tiny bare letters, so at a button's size "1.ª" read as "1.º". The fallback
  // underlines them and draws them larger, as Spanish print does.
  static bool IsOrdinalIndicator(char32_t letter) { return letter == U'\u00aa' || letter == U'\u00ba'; }

  // Members are built in this order and destroyed in reverse, so the library starts before a font
  // is opened and quits after the last is closed. capHeight likewise needs `main` before it.
  Library library;
  Face main, fallback;
  float capHeight = main.Top(U'H');
  std::unordered_map<std::uint64_t, float> advances;
  std::unordered_map<std::uint64_t, GlyphSource> glyphs;
};

Typeface& TheTypeface() {
  using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;
  // The configuration is needed just while the constructor looks up the files, and is freed right
  // after. If that throws, the next call tries again.
  static Typeface typeface(Config(FcInitLoadConfigAndFonts(), FcConfigDestroy).get());
  return typeface;
}

std::uint64_t PairKey(std::uint64_t high, std::uint32_t low) { return high << 32 | low; }

float MeasureAdvance(const Typeface& typeface, char32_t letter, char32_t next) {
  const Face& face = typeface.FaceOf(letter);
  // After an f the shaper would measure a ligature, which is not what is drawn.
  const bool kerned = next != 0 && letter != U'f' && &typeface.FaceOf(next) == &face;
  if (!kerned) return face.ShapedWidth({&letter, 1});
  // Taking the follower's own width from the pair leaves the letter with its kerning: 1.2 for the
  // pair less 0.65 for the second is 0.55.
  return face.ShapedWidth(std::u32string{letter, next}) - face.ShapedWidth({&next, 1});
}

}  // namespace

float CapHeight() { return TheTypeface().capHeight; }

float Advance(char32_t letter, char32_t next) {
  Typeface& typeface = TheTypeface();
  const auto [advance, isNew] = typeface.advances.try_emplace(PairKey(letter, next));
  if (isNew) advance->second = MeasureAdvance(typeface, letter, next);
  return advance->second;
}

const RasterSource& Glyph(char32_t letter, float outline) {
  Typeface& typeface = TheTypeface();
  // The key and the source both use the rounded outline, so 0.047 and 0.05 give step 5 and one
  // shared glyph.
  const int steps = std::lround(outline * kOutlineSteps);
  const std::uint64_t key = PairKey(letter, steps);
  if (const auto found = typeface.glyphs.find(key); found != typeface.glyphs.end()) return found->second;
  // The reference stays good as the map grows, since rehashing does not move its elements.
  return typeface.glyphs.try_emplace(key, typeface.FaceOf(letter), letter, steps / kOutlineSteps).first->second;
}

}  // namespace engine::Font
