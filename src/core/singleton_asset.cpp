#include "core/singleton_asset.h"

#include <stdexcept>
#include <string>

#include "engine/data/assets.h"

namespace korvel {

void AssetHolder::Load(const std::type_info& type) {
  held = nullptr;
  const std::string fullName = TypeName(type);
  const std::string path = "GameAssets/" + fullName.substr(fullName.rfind(':') + 1);
  if (!Assets::Exists(path + ".yaml")) return;
  const ClassInfo* info = FindClass(type);
  if (!info || !info->create) throw std::logic_error(fullName + " is not in the class table");

  const DataTree& tree = Assets::Load(path);
  // Held before it is read, because the hooks of its records may ask for it.
  held = everLoaded.emplace_back(info->create()).get();
  try {
    info->Read(tree, *held);
  } catch (...) {
    held = nullptr;
    throw;
  }
}

}  // namespace korvel
