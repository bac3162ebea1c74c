#pragma once

#include <filesystem>

#include "engine/draw/snapshot.h"

namespace support {

// Saves what the current world shows, to be looked at: SavePicture("/tmp/shop.png").
inline void SavePicture(const std::filesystem::path& file, int width = 540) {
  engine::TakeSnapshot(width).SavePng(file);
}

}  // namespace support
