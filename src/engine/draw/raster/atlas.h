#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/draw/raster/device.h"
#include "engine/draw/raster/raster_source.h"

namespace engine {

// Where a source's pixels lie on a texture.
struct AtlasRegion {
  const Texture* texture = nullptr;  // none when the source has no ink
  Rect bounds;                       // in the source's units, y up
  Vec2 uvAtMin, uvAtMax;             // at the bottom left and the top right of the bounds
};

// Rasterises sources at the scale they are drawn at, and keeps the results on shared textures.
class Atlas {
 public:
  enum class Look { Plain, Silhouette };

  // After `patience` of rasterising in one frame, a source makes do with the scale that it has, or with a rough
  // draft, until a later frame. With patience, a large drawing is rasterised on another thread, and meanwhile drawn
  // from a draft; so is any drawing that comes after the patience is spent, which shows nothing until it is ready.
  Atlas(Device& device, std::optional<std::chrono::milliseconds> patience);
  ~Atlas();

  // Frees the textures that were drawn longest ago when there are too many for a screen of that size.
  void BeginFrame(int screenPixels);
  // Valid until the next BeginFrame.
  AtlasRegion Find(const RasterSource& source, float pixelsPerUnit, Look look = Look::Plain);

 private:
  struct Page;
  struct Entry {
    float scale = 0;
    Page* page = nullptr;
    AtlasRegion region;
  };

  struct Pending {
    float scale = 0;
    std::int64_t asked = 0;
    std::future<Raster> raster;
  };

  Entry Add(const RasterSource& source, float scale, Look look);
  Entry Place(Raster raster, float scale, Look look);
  // The finished raster if there is one by now, else what stands in for it; none to rasterise it at once.
  const Entry* FromAnotherThread(const RasterSource& source, float scale, Look look, std::vector<Entry>& made);
  std::pair<Page*, PixelBox> Allocate(int width, int height);
  Page& AddPage(int width, int height);
  void DropStalestPage();

  Device& device;
  std::optional<std::chrono::milliseconds> patience;
  std::chrono::steady_clock::duration spentThisFrame{};
  std::vector<std::unique_ptr<Page>> pages;
  std::unordered_map<std::uint64_t, std::vector<Entry>> entries;
  std::unordered_map<std::uint64_t, Pending> pending;
  std::int64_t pagePixels = 0;
  std::int64_t frame = 0;
};

}  // namespace engine
