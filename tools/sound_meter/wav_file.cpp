/*
 * Writes samples as a WAV file: a header whose sizes are computed from the sample count
 * beforehand, then each sample as a 16-bit integer.
 */
#include "sound_meter/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/audio/synthesiser.h"

namespace brontel {
namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kChannels = 1;
constexpr uint16_t kBits = 16;
constexpr uint32_t kFormatSize = 16;
// The bytes after the RIFF size field and before the samples: 4 for "WAVE", 24 for the format
// chunk and 8 for the head of the data chunk.
constexpr uint32_t kHeaderSize = 36;
constexpr float kFullScale = 32767;

template <typename Number>
void Put(std::ofstream& file, Number value) {
  // Lowest byte first, as WAV requires, whatever the machine's own order: 0x1234 goes out as 34
  // 12.
  for (size_t byte = 0; byte < sizeof(Number); ++byte) file.put(static_cast<char>((value >> (8 * byte)) & 0xff));
}

}  // namespace

void WriteWav(const std::filesystem::path& path, std::span<const float> samples) {
  std::ofstream file(path, std::ios::binary);
  const auto dataSize = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  constexpr uint32_t kBytesPerSecond = engine::kSampleRate * kChannels * kBits / 8;
  file << "RIFF";
  Put(file, kHeaderSize + dataSize);
  file << "WAVEfmt ";
  Put(file, kFormatSize);
  Put(file, kPcm);
  Put(file, kChannels);
  Put(file, static_cast<uint32_t>(engine::kSampleRate));
  Put(file, kBytesPerSecond);
  Put(file, static_cast<uint16_t>(kChannels * kBits / 8));
  Put(file, kBits);
  file << "data";
  Put(file, dataSize);
  for (const float sample : samples) {
    // Clamped before scaling, so 1.5 becomes 32767 instead of wrapping round.
    Put(file, static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale))));
  }
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace brontel
