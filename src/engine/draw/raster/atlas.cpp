#include "engine/draw/raster/atlas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestShared = 600;  // a longer side gets a texture of its own
constexpr int kShelfStep = 8;
constexpr std::int64_t kLeastBudget = 6 * kPageSide * kPageSide;
constexpr std::int64_t kScreensOfBudget = 8;

// Small things are rasterised at twice their size: the filter then averages four texels to a pixel, which
// keeps them crisp wherever they stand between pixels. Big things cannot afford it.
constexpr float kOversampling = 2;
constexpr float kOversampledSide = 400;
constexpr float kDraftSide = 128;
constexpr float kSmallestSide = 16, kLargestSide = 3000;
// A drawing of more pixels than this is rasterised on another thread, when the atlas has patience; so is any
// drawing once the patience of a frame is spent. So many may be under way at once.
constexpr float kLargestInFrame = 256 * 256;
constexpr std::size_t kMostPending = 6;
// Rasters that nobody has asked for in this many frames are let go.
constexpr std::int64_t kForgottenAfter = 60;

// How far a raster's scale may be from the ideal before another is made.
constexpr float kCoarsest = 0.72f, kFinest = 1.25f;

float IdealScale(Vec2 extent, float pixelsPerUnit) {
  const float affordable = kOversampledSide / std::sqrt(extent.x * extent.y);
  const float longSide = std::max(extent.x, extent.y);
  return std::clamp(std::clamp(affordable, pixelsPerUnit, pixelsPerUnit * kOversampling), kSmallestSide / longSide,
                    kLargestSide / longSide);
}

float DraftScale(Vec2 extent, float ideal) { return std::min(ideal, kDraftSide / std::sqrt(extent.x * extent.y)); }

// Repeats the outermost pixels once, so that the filter never reads a neighbour on the page.
Picture WithGutter(const Picture& picture) {
  Picture padded(picture.width + 2, picture.height + 2);
  for (int y = 0; y < padded.height; ++y) {
    const Pixel* from = &picture.At(0, std::clamp(y - 1, 0, picture.height - 1));
    Pixel* to = &padded.At(0, y);
    std::copy_n(from, picture.width, to + 1);
    to[0] = from[0];
    to[picture.width + 1] = from[picture.width - 1];
  }
  return padded;
}

void Whiten(Picture& picture) {
  for (Pixel& pixel : picture.pixels) pixel.r = pixel.g = pixel.b = pixel.a;
}

}  // namespace

// A texture filled in shelves: rows of pictures of about the same height.
struct Atlas::Page {
  struct Shelf {
    int y, height, filled;
  };

  std::optional<PixelBox> Take(int boxWidth, int boxHeight) {
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) {
      return s.filled + boxWidth <= width && s.height >= boxHeight && s.height <= boxHeight * 3 / 2 + kShelfStep;
    });
    if (shelf == shelves.end()) {
      const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
      if (y + boxHeight > height || boxWidth > width) return std::nullopt;
      shelf = shelves.insert(shelf, {y, std::min((boxHeight / kShelfStep + 1) * kShelfStep, height - y), 0});
    }
    return PixelBox{std::exchange(shelf->filled, shelf->filled + boxWidth), shelf->y, boxWidth, boxHeight};
  }

  std::unique_ptr<Texture> texture;
  int width = 0, height = 0;
  std::vector<Shelf> shelves;
  std::int64_t lastDrawn = 0;
};

Atlas::Atlas(Device& device, std::optional<std::chrono::milliseconds> patience) : device(device), patience(patience) {}

Atlas::~Atlas() = default;

void Atlas::BeginFrame(int screenPixels) {
  ++frame;
  spentThisFrame = {};
  std::erase_if(pending, [&](const auto& item) {
    return item.second.asked + kForgottenAfter < frame &&
           item.second.raster.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  if (pagePixels > std::max(kLeastBudget, screenPixels * kScreensOfBudget)) DropStalestPage();
}

AtlasRegion Atlas::Find(const RasterSource& source, float pixelsPerUnit, Look look) {
  const float ideal = source.Scalable() ? IdealScale(source.Extent(), pixelsPerUnit) : 1;
  const float coarsest = std::max(ideal * kCoarsest, std::min(ideal, pixelsPerUnit) * 0.95f);
  std::vector<Entry>& made = entries[source.Id() * 2 + (look == Look::Silhouette)];

  const Entry* entry = nullptr;
  for (const Entry& candidate : made) {
    if (candidate.scale >= coarsest && candidate.scale <= ideal * kFinest) entry = &candidate;
  }
  if (!entry && patience) entry = FromAnotherThread(source, ideal, look, made);
  if (!entry && patience && spentThisFrame > *patience) {
    if (made.empty()) made.push_back(Add(source, source.Scalable() ? DraftScale(source.Extent(), ideal) : ideal, look));
    entry = &*std::ranges::min_element(made, {}, [&](const Entry& e) { return std::abs(e.scale - ideal); });
  }
  if (!entry) entry = &made.emplace_back(Add(source, ideal, look));
  if (entry->page) entry->page->lastDrawn = frame;
  return entry->region;
}

const Atlas::Entry* Atlas::FromAnotherThread(const RasterSource& source, float scale, Look look,
                                             std::vector<Entry>& made) {
  const Vec2 size = source.Extent() * scale;
  const bool large = size.x * size.y > kLargestInFrame;
  const std::uint64_t key = source.Id() * 2 + (look == Look::Silhouette);
  if (const auto found = pending.find(key); found != pending.end()) {
    found->second.asked = frame;
    if (found->second.raster.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      const float madeAt = found->second.scale;
      Raster raster = found->second.raster.get();
      pending.erase(found);
      made.push_back(Place(std::move(raster), madeAt, look));
      // It was asked for at about this scale; a scale that has moved on since asks again next time.
      return &made.back();
    }
  } else if (!source.CanRasteriseLater() || (!large && spentThisFrame <= *patience)) {
    // What cannot wait for another thread is made at once, even while others wait for room there.
    return nullptr;
  } else if (pending.size() < kMostPending) {
    std::function<Raster()> work = source.RasteriseLater(scale);
    if (!work) return nullptr;
    pending.emplace(key, Pending{scale, frame, std::async(std::launch::async, std::move(work))});
  }
  if (!made.empty())
    return &*std::ranges::min_element(made, {}, [&](const Entry& e) { return std::abs(e.scale - scale); });
  // Something small shows a frame or two late; something large is too plain a gap, and has a draft.
  static const Entry nothingYet;
  if (!large) return &nothingYet;
  made.push_back(Add(source, DraftScale(source.Extent(), scale), look));
  return &made.back();
}

Atlas::Entry Atlas::Add(const RasterSource& source, float scale, Look look) {
  const auto start = std::chrono::steady_clock::now();
  Entry entry = Place(source.Rasterise(scale), scale, look);
  spentThisFrame += std::chrono::steady_clock::now() - start;
  return entry;
}

Atlas::Entry Atlas::Place(Raster raster, float scale, Look look) {
  if (raster.picture.pixels.empty()) return {scale};
  if (look == Look::Silhouette) Whiten(raster.picture);

  const Picture padded = WithGutter(raster.picture);
  const auto [page, box] = Allocate(padded.width, padded.height);
  page->texture->Write(box.x, box.y, padded);

  const Vec2 pageSize(page->width, page->height);
  return {scale,
          page,
          {page->texture.get(), raster.bounds, Vec2(box.x + 1, box.y + box.height - 1) / pageSize,
           Vec2(box.x + box.width - 1, box.y + 1) / pageSize}};
}

std::pair<Atlas::Page*, PixelBox> Atlas::Allocate(int width, int height) {
  const bool shared = std::max(width, height) <= kLargestShared;
  if (shared) {
    // Newest first: what is made together is drawn together, and in one batch if it shares a page.
    for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
      if (const auto box = (*page)->Take(width, height)) return {page->get(), *box};
    }
  }
  Page& page = shared ? AddPage(kPageSide, kPageSide) : AddPage(width, height);
  return {&page, *page.Take(width, height)};
}

Atlas::Page& Atlas::AddPage(int width, int height) {
  pagePixels += width * height;
  return *pages.emplace_back(new Page{device.CreateTexture(width, height), width, height});
}

void Atlas::DropStalestPage() {
  const auto stalest = std::ranges::min_element(pages, {}, [](const auto& page) { return page->lastDrawn; });
  for (auto& [id, made] : entries)
    std::erase_if(made, [&](const Entry& entry) { return entry.page == stalest->get(); });
  std::erase_if(entries, [](const auto& item) { return item.second.empty(); });
  pagePixels -= (*stalest)->width * (*stalest)->height;
  pages.erase(stalest);
}

}  // namespace engine
