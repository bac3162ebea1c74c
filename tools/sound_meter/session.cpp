#include "sound_meter/session.h"

#include <ebur128.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/audio/synthesiser.h"

namespace brontel {
namespace {

constexpr unsigned long kStretchMs = 30'000;
constexpr size_t kStretchHop = engine::kSampleRate;

struct Closer {
  void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};

void Check(int status) {
  if (status != EBUR128_SUCCESS) throw std::runtime_error("the loudness meter failed");
}

}  // namespace

SessionFigures MeasureSession(std::span<const float> samples) {
  const std::unique_ptr<ebur128_state, Closer> meter(
      ebur128_init(1, engine::kSampleRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK));
  if (!meter) throw std::runtime_error("the loudness meter could not start");
  if (const int status = ebur128_set_max_window(meter.get(), kStretchMs); status != EBUR128_ERROR_NO_CHANGE) {
    Check(status);
  }
  SessionFigures figures{.seconds = static_cast<double>(samples.size()) / engine::kSampleRate,
                         .quietestStretch = std::numeric_limits<double>::infinity()};
  const size_t stretch = kStretchMs * engine::kSampleRate / 1000;
  for (size_t at = 0; at < samples.size(); at += kStretchHop) {
    const size_t count = std::min(kStretchHop, samples.size() - at);
    Check(ebur128_add_frames_float(meter.get(), samples.data() + at, count));
    if (at + count < stretch) continue;
    double window = 0;
    Check(ebur128_loudness_window(meter.get(), kStretchMs, &window));
    if (window < figures.quietestStretch) {
      figures.quietestStretch = window;
      figures.quietestAt = static_cast<double>(at + count - stretch) / engine::kSampleRate;
    }
  }
  Check(ebur128_loudness_global(meter.get(), &figures.integrated));
  double peak = 0;
  Check(ebur128_true_peak(meter.get(), 0, &peak));
  figures.truePeak = peak > 0 ? 20 * std::log10(peak) : -std::numeric_limits<double>::infinity();
  return figures;
}

std::vector<std::string> BreachesOfSession(const SessionFigures& session, const SessionRules& rules) {
  std::vector<std::string> breaches;
  if (std::abs(session.integrated - rules.integrated) > rules.integratedSpread) {
    breaches.push_back(fmt::format("the session is {:.1f} LUFS, not within {} LU of {}", session.integrated,
                                   rules.integratedSpread, rules.integrated));
  }
  if (session.quietestStretch < rules.quietestStretch) {
    breaches.push_back(fmt::format("the 30 s from {:.0f} s are {:.1f} LUFS, under {}", session.quietestAt,
                                   session.quietestStretch, rules.quietestStretch));
  }
  if (session.truePeak > rules.truePeak) {
    breaches.push_back(fmt::format("the session peaks at {:.2f} dBTP, over {}", session.truePeak, rules.truePeak));
  }
  return breaches;
}

std::vector<std::string> BreachesOfParts(const std::vector<SessionPart>& parts, const SessionRules& rules) {
  const auto [quietest, loudest] =
      std::ranges::minmax_element(parts, {}, [](const SessionPart& part) { return part.figures.integrated; });
  if (quietest == parts.end() || loudest->figures.integrated - quietest->figures.integrated <= rules.partsSpread) {
    return {};
  }
  return {fmt::format("{} is {:.1f} LUFS, more than {} LU under {} at {:.1f}", quietest->name,
                      quietest->figures.integrated, rules.partsSpread, loudest->name, loudest->figures.integrated)};
}

std::vector<float> ReadRawRecording(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  const auto bytes = std::filesystem::file_size(path);
  std::vector<float> samples(bytes / sizeof(float));
  in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
  return samples;
}

}  // namespace brontel
