#include "online/promotion/igp_resource_manager.h"

#include <cstring>

#include "core/device/texture_ext.h"
#include "core/serialize_helper.h"
#include "engine/draw/picture.h"
#include "platform/crypto.h"
#include "platform/save/save_store.h"

namespace korvel::IGPResourceManager {
namespace {

using platform::SaveStore;

constexpr int kDaysValid = 7;

enum class TextureFormat { Rgba32 };

struct TextureData {
  std::string base64;
  DateTime expiredTime;
  int width = 0;
  int height = 0;
  TextureFormat format = TextureFormat::Rgba32;

  FIELDS(TextureData, (), base64, expiredTime, width, height, format)
};

// The downloads under way, by key.
WorldLocal<std::map<std::string, Task<Sprite>>> textureCachings;

std::string KeyOf(const IGPGameInfo& gameInfo, PictureKind kind) {
  return (kind == PictureKind::Image ? "img_" : "ic_") + gameInfo.Id;
}

// The store takes any text as an identifier, and never makes a path of it.
std::string RecordOf(const std::string& key) { return "igp_" + key; }

std::optional<TextureData> ReadRecord(const std::string& key) {
  if (!SaveStore::Ins().Exists(RecordOf(key))) return std::nullopt;
  return SerializeHelper::Deserialize<TextureData>(SaveStore::Ins().Load(RecordOf(key)));
}

void SaveToFile(const std::string& key, const Picture& picture) {
  const std::string_view bytes(reinterpret_cast<const char*>(picture.pixels.data()),
                               picture.pixels.size() * sizeof(Pixel));
  const TextureData record{platform::Base64Encode(bytes), LocalNow().AddDays(kDaysValid), picture.width,
                           picture.height};
  SaveStore::Ins().Save(RecordOf(key), SerializeHelper::Serialize(record));
}

std::optional<Picture> TryReadFromFile(const std::string& key) {
  const std::optional<TextureData> record = ReadRecord(key);
  if (!record) return std::nullopt;
  const std::string bytes = platform::Base64Decode(record->base64).value_or("");
  if (record->width <= 0 || record->height <= 0 || bytes.size() != sizeof(Pixel) * record->width * record->height) {
    throw DataError(fmt::format("The stored picture {} does not have the size that it claims", key));
  }
  Picture picture(record->width, record->height);
  std::memcpy(picture.pixels.data(), bytes.data(), bytes.size());
  return picture;
}

Task<Sprite> LoadTextureFromCached(std::string key, std::string imageUrl) {
  std::optional<Picture> picture = TryReadFromFile(key);
  if (!picture && IsWebAddress(imageUrl)) {
    picture = co_await TextureExt::CreateFromURL(imageUrl);
    // A picture that cannot be kept can still be shown.
    if (picture) Guarded("Saving a promotion picture", [&] { SaveToFile(key, *picture); });
  }
  co_return picture ? Sprite::FromPicture(*std::move(picture)) : Sprite();
}

}  // namespace

Task<Sprite> LoadTextureAsync(const IGPGameInfo& gameInfo, PictureKind kind) {
  std::erase_if(*textureCachings, [](const auto& entry) { return entry.second.IsDone(); });
  const std::string key = KeyOf(gameInfo, kind);
  if (textureCachings->contains(key)) return textureCachings->at(key);
  return (*textureCachings)[key] =
             LoadTextureFromCached(key, kind == PictureKind::Image ? gameInfo.ImageUrl : gameInfo.IconUrl);
}

bool IsAvailableCached(const IGPGameInfo& gameInfo, PictureKind kind) {
  const std::string key = KeyOf(gameInfo, kind);
  const std::optional<TextureData> record = ReadRecord(key);
  if (!record) return false;
  if (record->expiredTime > LocalNow()) return true;
  SaveStore::Ins().Delete(RecordOf(key));
  return false;
}

bool IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

}  // namespace korvel::IGPResourceManager
