#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/draw/raster/device.h"

namespace engine {

// Rows from `first` up to `end`.
struct RowRun {
  int first = 0, end = 0;
  bool operator==(const RowRun&) const = default;
};

// Draws into a picture in memory, with no display. SDL's own software renderer is no use for this: it
// neither filters textures nor places corners between pixels, so its pictures would not be the window's.
class PictureDevice : public Device {
 public:
  // Drawn so, the picture is kept from one frame to the next, and only the rows where a fill, a triangle or a
  // texture differs from the frame before are drawn again. They come out as they would have been drawn afresh.
  enum class Keeping { Nothing, UnchangedRows };

  explicit PictureDevice(Keeping keeping = Keeping::Nothing) : keeping(keeping) {}

  void Resize(int width, int height);
  const Picture& Result() const { return target; }
  // Those that the last frame drew on.
  const std::vector<RowRun>& ChangedRows() const { return changed; }

  std::unique_ptr<Texture> CreateTexture(int width, int height) override;
  void Fill(const PixelBox& box, Pixel color) override;
  void Draw(std::span<const Batch> batches) override;

 private:
  struct Drawn {
    const Texture* texture = nullptr;
    std::uint64_t version = 0;
    PixelBox clip;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };
  using Filling = std::pair<PixelBox, Pixel>;

  std::vector<RowRun> FindChangedRows(std::span<const Batch> batches) const;
  void Remember(std::span<const Batch> batches);

  Picture target;
  Keeping keeping;
  std::vector<RowRun> changed;
  std::vector<Filling> fills, lastFills;
  std::vector<Drawn> last;
  bool drawnAfresh = true;
};

}  // namespace engine
