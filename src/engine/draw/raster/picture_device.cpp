#include "engine/draw/raster/picture_device.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <thread>

#include "engine/draw/raster/triangle.h"

namespace engine {
namespace {

constexpr int kBands = 12;
constexpr unsigned kMostThreads = 4;

// Each write gives a texture a number that no texture has had, so a new texture in the place of an old one differs.
std::atomic<std::uint64_t> lastVersion = 0;

struct PictureTexture : Texture {
  PictureTexture(int width, int height) : texels(width, height) {}

  void Write(int x, int y, const Picture& picture) override {
    for (int row = 0; row < picture.height; ++row) {
      std::copy_n(&picture.At(0, row), picture.width, &texels.At(x, y + row));
    }
    version = ++lastVersion;
  }

  Picture texels;
  std::uint64_t version = 0;
};

std::uint64_t VersionOf(const Texture* texture) { return static_cast<const PictureTexture*>(texture)->version; }

void DrawRows(Picture& target, const Batch& batch, int firstRow, int endRow) {
  const int top = std::max(firstRow, batch.clip.y), bottom = std::min(endRow, batch.clip.y + batch.clip.height);
  if (top >= bottom) return;
  const Picture& texels = static_cast<const PictureTexture*>(batch.texture)->texels;
  for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
    const Vertex &a = batch.vertices[batch.indices[i]], &b = batch.vertices[batch.indices[i + 1]],
                 &c = batch.vertices[batch.indices[i + 2]];
    if (std::max({a.y, b.y, c.y}) < top || std::min({a.y, b.y, c.y}) > bottom) continue;
    FillTriangle(target, texels, {a, b, c}, {batch.clip.x, top, batch.clip.width, bottom - top});
  }
}

bool SameVertex(const Vertex& a, const Vertex& b) {
  return a.x == b.x && a.y == b.y && a.color == b.color && a.u == b.u && a.v == b.v;
}

// Marks the rows that some vertices may touch, within a clip.
class RowMarks {
 public:
  explicit RowMarks(int height) : marked(static_cast<std::size_t>(height), false) {}

  void Mark(const PixelBox& clip, std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(vertices, {}, &Vertex::y);
    Mark(std::max(clip.y, static_cast<int>(std::floor(lowest.y)) - 1),
         std::min(clip.y + clip.height, static_cast<int>(std::ceil(highest.y)) + 1));
  }

  void Mark(int first, int end) {
    first = std::max(first, 0);
    end = std::min(end, static_cast<int>(marked.size()));
    if (first < end) std::fill(marked.begin() + first, marked.begin() + end, true);
  }

  std::vector<RowRun> Runs() const {
    std::vector<RowRun> runs;
    for (int row = 0, height = static_cast<int>(marked.size()); row < height; ++row) {
      if (!marked[row]) continue;
      if (!runs.empty() && runs.back().end == row) {
        ++runs.back().end;
      } else {
        runs.push_back({row, row + 1});
      }
    }
    return runs;
  }

 private:
  std::vector<bool> marked;
};

template <class Drawing>
std::span<const Vertex> Corners(const Drawing& drawing, std::size_t first, std::array<Vertex, 3>& corners) {
  for (std::size_t corner = 0; corner < 3; ++corner)
    corners[corner] = drawing.vertices[drawing.indices[first + corner]];
  return corners;
}

}  // namespace

void PictureDevice::Resize(int width, int height) {
  if (width == target.width && height == target.height) return;
  target = Picture(width, height);
  drawnAfresh = true;
}

std::unique_ptr<Texture> PictureDevice::CreateTexture(int width, int height) {
  return std::make_unique<PictureTexture>(width, height);
}

void PictureDevice::Fill(const PixelBox& box, Pixel color) {
  if (keeping == Keeping::UnchangedRows) {
    fills.emplace_back(box, color);
    return;
  }
  for (int y = box.y; y < box.y + box.height; ++y) std::fill_n(&target.At(box.x, y), box.width, color);
}

std::vector<RowRun> PictureDevice::FindChangedRows(std::span<const Batch> batches) const {
  RowMarks marks(target.height);
  if (drawnAfresh || fills != lastFills) {
    marks.Mark(0, target.height);
    return marks.Runs();
  }
  for (std::size_t i = 0; i < std::max(batches.size(), last.size()); ++i) {
    if (i >= last.size()) {
      marks.Mark(batches[i].clip, batches[i].vertices);
      continue;
    }
    const Drawn& before = last[i];
    if (i >= batches.size()) {
      marks.Mark(before.clip, before.vertices);
      continue;
    }
    const Batch& now = batches[i];
    if (now.texture != before.texture || VersionOf(now.texture) != before.version || now.clip != before.clip) {
      marks.Mark(before.clip, before.vertices);
      marks.Mark(now.clip, now.vertices);
      continue;
    }
    // The same triangles, some of which may have moved or changed their colour; or some more or fewer in between.
    const std::size_t thenCount = before.indices.size() / 3, nowCount = now.indices.size() / 3;
    std::array<Vertex, 3> then{}, corners{};
    const auto same = [&](std::size_t thenAt, std::size_t nowAt) {
      return std::ranges::equal(Corners(before, thenAt * 3, then), Corners(now, nowAt * 3, corners), SameVertex);
    };
    const auto mark = [&](std::size_t thenAt, std::size_t nowAt) {
      if (thenAt < thenCount) marks.Mark(before.clip, Corners(before, thenAt * 3, then));
      if (nowAt < nowCount) marks.Mark(now.clip, Corners(now, nowAt * 3, corners));
    };
    if (thenCount == nowCount) {
      for (std::size_t at = 0; at < nowCount; ++at) {
        if (!same(at, at)) mark(at, at);
      }
      continue;
    }
    const std::size_t fewer = std::min(thenCount, nowCount);
    std::size_t ahead = 0, behind = 0;
    while (ahead < fewer && same(ahead, ahead)) ++ahead;
    while (behind < fewer - ahead && same(thenCount - 1 - behind, nowCount - 1 - behind)) ++behind;
    for (std::size_t at = ahead; at < std::max(thenCount, nowCount) - behind; ++at)
      mark(at < thenCount - behind ? at : thenCount, at < nowCount - behind ? at : nowCount);
  }
  return marks.Runs();
}

void PictureDevice::Remember(std::span<const Batch> batches) {
  last.resize(batches.size());
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const Batch& batch = batches[i];
    Drawn& drawn = last[i];
    drawn.texture = batch.texture;
    drawn.version = VersionOf(batch.texture);
    drawn.clip = batch.clip;
    drawn.vertices.assign(batch.vertices.begin(), batch.vertices.end());
    drawn.indices.assign(batch.indices.begin(), batch.indices.end());
  }
  lastFills = std::exchange(fills, {});
  drawnAfresh = false;
}

// A few threads take bands of rows in turn. No pixel is in two bands, so the result does not depend on them.
void PictureDevice::Draw(std::span<const Batch> batches) {
  assert(std::ranges::none_of(batches, [](const Batch& batch) { return !batch.texture; }) && "a batch has a texture");
  if (keeping == Keeping::UnchangedRows) {
    changed = FindChangedRows(batches);
    for (const auto& [box, color] : fills) {
      for (const RowRun& run : changed) {
        for (int y = std::max(run.first, box.y); y < std::min(run.end, box.y + box.height); ++y)
          std::fill_n(&target.At(box.x, y), box.width, color);
      }
    }
  } else {
    changed = {{0, target.height}};
  }

  std::atomic<int> nextBand = 0;
  const auto work = [&] {
    for (int band = nextBand++; band < kBands; band = nextBand++) {
      const int first = target.height * band / kBands, end = target.height * (band + 1) / kBands;
      for (const RowRun& run : changed) {
        if (run.end <= first || run.first >= end) continue;
        for (const Batch& batch : batches) DrawRows(target, batch, std::max(first, run.first), std::min(end, run.end));
      }
    }
  };
  if (!changed.empty()) {
    static const unsigned threadCount = std::min(std::thread::hardware_concurrency(), kMostThreads);
    std::vector<std::jthread> others;
    for (unsigned i = 1; i < threadCount; ++i) others.emplace_back(work);
    work();
  }
  if (keeping == Keeping::UnchangedRows) Remember(batches);
}

}  // namespace engine
