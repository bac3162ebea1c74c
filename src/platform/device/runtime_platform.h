#pragma once

#include "engine/data/fields.h"
#include "engine/world_local.h"

namespace platform {

enum class RuntimePlatform { Linux, Windows, Apple };
ENUM_NAMES(RuntimePlatform, Linux, Windows, Apple)

// What the purchase store takes this device for. Only a test changes it.
inline const engine::WorldLocal<RuntimePlatform> runtimePlatform{RuntimePlatform::Linux};

}  // namespace platform
