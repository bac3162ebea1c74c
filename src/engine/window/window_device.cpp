/*
 * Draws a window's frames in one of two ways: DriverDevice hands the batches to an SDL renderer,
 * and ProcessorDevice draws into a picture in memory and copies it to the window's surface.
 * WindowDevice::Create picks one of them for the window it is given. A frame is BeginFrame, then
 * drawing through Target, then Present. The order matters, because BeginFrame chooses the render
 * target or sizes the picture, and Present works from what it left behind.
 */
#include "engine/window/window_device.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/draw/raster/picture_device.h"
#include "engine/draw/raster/surface.h"

namespace engine {
namespace {

SDL_Rect ToSdl(const PixelBox& box) { return {box.x, box.y, box.width, box.height}; }

// Cuts off fractions, but keeps at least one pixel a side, so that a tiny window never asks for an
// empty picture: 1081 x 3 at a scale of 0.5 gives 540 x 1, and 1 x 1 stays 1 x 1.
PixelBox Scaled(int width, int height, float scale) {
  return {0, 0, std::max(static_cast<int>(width * scale), 1), std::max(static_cast<int>(height * scale), 1)};
}

struct DriverTexture : Texture {
  DriverTexture(SDL_Renderer* renderer, int width, int height)
      : handle(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
               SDL_DestroyTexture) {
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    // The source colour is added without being multiplied by its alpha, so pixels must come
    // premultiplied. Half-transparent white stored as 128, 128, 128, 128 over black gives a grey
    // of 128; stored as 255, 255, 255, 128 it would come out full white.
    SDL_SetTextureBlendMode(
        handle.get(),
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
  }

  void Write(int x, int y, const Picture& picture) override {
    const SDL_Rect box{x, y, picture.width, picture.height};
    // The last argument is the length of a row in bytes, not pixels; the picture's rows lie one
    // after the other without padding.
    SDL_UpdateTexture(handle.get(), &box, picture.pixels.data(), picture.width * sizeof(Pixel));
  }

  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> handle;
};

class DriverDevice : public WindowDevice, Device {
 public:
  explicit DriverDevice(SDL_Renderer* renderer) : renderer(renderer, SDL_DestroyRenderer) {}

  Device& Target() override { return *this; }

  PixelBox BeginFrame(float renderScale) override {
    PixelBox all;
    SDL_GetRendererOutputSize(renderer.get(), &all.width, &all.height);
    const PixelBox scaled = Scaled(all.width, all.height, renderScale);
    // At full size the window itself stays the target, and Present then finds nothing to stretch.
    if (scaled == all) return all;
    // The texture is made again only when the size changes. The size is remembered even if making
    // it fails, so a failure is not repeated every frame; until the next change the frames are
    // drawn at full size.
    if (std::exchange(reducedBox, scaled) != scaled) {
      reduced.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, scaled.width,
                                      scaled.height));
      SDL_SetTextureScaleMode(reduced.get(), SDL_ScaleModeLinear);
    }
    return reduced && SDL_SetRenderTarget(renderer.get(), reduced.get()) == 0 ? scaled : all;
  }

  void Present() override {
    // A render target that is still set is the sign that BeginFrame chose the reduced texture.
    if (SDL_GetRenderTarget(renderer.get())) {
      SDL_SetRenderTarget(renderer.get(), nullptr);
      // A clip left by an earlier frame would cut off part of the stretched picture.
      SDL_RenderSetClipRect(renderer.get(), nullptr);
      SDL_RenderCopy(renderer.get(), reduced.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer.get());
  }

 private:
  std::unique_ptr<Texture> CreateTexture(int width, int height) override {
    return std::make_unique<DriverTexture>(renderer.get(), width, height);
  }

  void Fill(const PixelBox& box, Pixel color) override {
    SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
    const SDL_Rect rect = ToSdl(box);
    // A fill is not bound by the clip of the last batch drawn, so that clip is lifted first.
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_RenderFillRect(renderer.get(), &rect);
  }

  void Draw(std::span<const Batch> batches) override {
    // Draw passes the vertices on in place, through a cast, which works only while both structs
    // have the same layout.
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));
    for (const Batch& batch : batches) {
      assert(batch.texture && "a batch has a texture");
      const SDL_Rect clip = ToSdl(batch.clip);
      SDL_RenderSetClipRect(renderer.get(), &clip);
      // The cast relies on the texture having come from this class's CreateTexture, which makes
      // nothing but DriverTexture.
      SDL_RenderGeometry(renderer.get(), static_cast<const DriverTexture*>(batch.texture)->handle.get(),
                         reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                         static_cast<int>(batch.vertices.size()), batch.indices.data(),
                         static_cast<int>(batch.indices.size()));
    }
  }

  // Declared before the reduced texture and so destroyed after it: SDL_DestroyRenderer frees the
  // textures its renderer still has, and none may be destroyed twice.
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> reduced{nullptr, SDL_DestroyTexture};
  PixelBox reducedBox;
};

class ProcessorDevice : public WindowDevice {
 public:
  explicit ProcessorDevice(SDL_Window* window) : window(window) {}

  Device& Target() override { return device; }

  PixelBox BeginFrame(float renderScale) override {
    // Resizing the window makes SDL's old surface invalid, so it is asked for in each frame and
    // never kept. When there is none, the frame is drawn into a single pixel.
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    const PixelBox all = Scaled(surface ? surface->w : 1, surface ? surface->h : 1, renderScale);
    device.Resize(all.width, all.height);
    return all;
  }

  // Sends the window only the rows that changed, unless it has lost what it showed.
  void Present() override {
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    if (!shown) return;
    const Surface picture = ViewAsSurface(device.Result());
    // The pixels must replace what the window showed, not blend with the frame before.
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    // Copying single rows needs a picture of exactly the window's size. With a render scale below
    // 1 the sizes differ, so the whole picture is stretched in every frame. The early return above
    // leaves the flag set, so a lost window is still repainted in full later.
    if (std::exchange(exposed, false) || picture->w != shown->w || picture->h != shown->h) {
      SDL_BlitScaled(picture.get(), nullptr, shown, nullptr);
      SDL_UpdateWindowSurface(window);
      return;
    }
    std::vector<SDL_Rect> rows;
    for (const RowRun& run : device.ChangedRows()) {
      // The end of a run is exclusive: a run from 10 to 14 is the four rows 10, 11, 12 and 13.
      SDL_Rect box{0, run.first, picture->w, run.end - run.first};
      SDL_BlitSurface(picture.get(), &box, shown, &box);
      rows.push_back(box);
    }
    if (!rows.empty()) SDL_UpdateWindowSurfaceRects(window, rows.data(), static_cast<int>(rows.size()));
  }

  void Expose() override { exposed = true; }

 private:
  SDL_Window* window;
  PictureDevice device{PictureDevice::Keeping::UnchangedRows};
  // Set from the start, so that the first Present sends the whole picture.
  bool exposed = true;
};

// Asked before any driver is loaded: with no card, the one that imitates it costs 90 MB and is no faster than we are.
bool HasGraphicsCard() {
  return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"}, [](const char* file) {
    // With an error code a failed lookup counts as a missing file instead of throwing.
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
  });
}

// Null means that the processor has to draw. A renderer that does not report itself as
// accelerated, or cannot be asked, is destroyed here.
SDL_Renderer* CreateAcceleratedRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  SDL_RendererInfo info;
  if (!renderer || (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED)))
    return renderer;
  SDL_DestroyRenderer(renderer);
  return nullptr;
}

}  // namespace

std::unique_ptr<WindowDevice> WindowDevice::Create(SDL_Window* window) {
  const bool takesPlainPixels = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
  // The driver is passed over only on X11 with no card found and no driver asked for. If it is
  // tried and fails, control falls through to the processor.
  if (HasGraphicsCard() || !takesPlainPixels || SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
    if (SDL_Renderer* renderer = CreateAcceleratedRenderer(window)) return std::make_unique<DriverDevice>(renderer);
  }
  // Has to come before the first SDL_GetWindowSurface, for SDL may otherwise put a renderer of its
  // own behind the surface and load the driver after all.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return std::make_unique<ProcessorDevice>(window);
}

}  // namespace engine
