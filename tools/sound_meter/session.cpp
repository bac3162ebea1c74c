/*
 * Measures the loudness of a recording while it streams through, and words the rules it breaks.
 * `Add` feeds libebur128 in pieces cut at 10 ms borders and keeps one energy per block, from which
 * the 30 s stretches are averaged. `Figures` reads the totals without changing the meter's own
 * record, so more samples may follow it. The two breach functions compare finished figures with
 * the rules, and `ReadRawRecording` hands out a file in pieces that suit `Add`.
 */
#include "sound_meter/session.h"

#include <ebur128.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <numeric>
#include <stdexcept>

#include "engine/audio/synthesiser.h"

namespace brontel {
namespace {

constexpr size_t kStretch = 30 * engine::kSampleRate;
constexpr size_t kStretchHop = engine::kSampleRate;
// The meter's own window holds the last 400 ms, of which the energy of the last block is read as each ends.
constexpr unsigned long kBlockMs = 10;
constexpr size_t kBlock = engine::kSampleRate * kBlockMs / 1000;
// A block must be a whole number of samples and a hop a whole number of blocks, because `Add`
// tests for a full second only where a block ends.
static_assert(kBlock * 1000 == engine::kSampleRate * kBlockMs && kStretchHop % kBlock == 0);
constexpr size_t kBlocksAStretch = kStretch / kBlock;
constexpr size_t kPiece = 1 << 16;

struct Closer {
  void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};

void Check(int status) {
  if (status != EBUR128_SUCCESS) throw std::runtime_error("the loudness meter failed");
}

// The mean square, K-weighted, of a loudness as the meter gives it, and back.
double EnergyOf(double loudness) { return std::pow(10.0, (loudness + 0.691) / 10); }
// Zero energy becomes minus infinity, which `EnergyOf` turns back into zero, so silent blocks
// average correctly. An energy of 1 is -0.691 LUFS.
double LoudnessOf(double energy) {
  return energy > 0 ? 10 * std::log10(energy) - 0.691 : -std::numeric_limits<double>::infinity();
}

// Takes the stretch that ends at the sample `end` for the quietest if it is quieter.
void Quieter(double window, size_t end, double& quietest, double& at) {
  if (window < quietest) {
    quietest = window;
    // The subtraction is unsigned, so `end` must be at least one stretch; both callers check that
    // first.
    at = static_cast<double>(end - kStretch) / engine::kSampleRate;
  }
}

}  // namespace

struct SessionMeter::State {
  std::unique_ptr<ebur128_state, Closer> meter;
};

SessionMeter::SessionMeter()
    : state(std::make_unique<State>(std::unique_ptr<ebur128_state, Closer>(
          ebur128_init(1, engine::kSampleRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK)))) {
  if (!state->meter) throw std::runtime_error("the loudness meter could not start");
}

// Defined here, where `State` is complete, because the `unique_ptr` to it cannot be destroyed with
// the header's declaration alone.
SessionMeter::SessionMeter(SessionMeter&&) noexcept = default;
SessionMeter::~SessionMeter() = default;

void SessionMeter::Add(std::span<const float> samples) {
  while (!samples.empty()) {
    // Never crosses a block border, so the 10 ms window read below covers exactly the block just
    // ended, however the caller splits the samples.
    const size_t count = std::min(kBlock - blockFilled, samples.size());
    Check(ebur128_add_frames_float(state->meter.get(), samples.data(), count));
    samples = samples.subspan(count);
    added += count;
    blockFilled += count;
    // An unfinished block stays counted in `blockFilled`, and the next call completes it.
    if (blockFilled < kBlock) return;
    blockFilled = 0;
    double loudness = 0;
    Check(ebur128_loudness_window(state->meter.get(), kBlockMs, &loudness));
    blocks.push_back(EnergyOf(loudness));
    if (blocks.size() > kBlocksAStretch) blocks.pop_front();
    // First true at 30 s, for the stretch from 0, then at 31 s for the one from 1 s, and so on.
    if (added % kStretchHop == 0 && added >= kStretch) Quieter(LastStretch(), added, quietestStretch, quietestAt);
  }
}

// The loudness of the 30 s that end with the last whole block.
double SessionMeter::LastStretch() const {
  // Energies are averaged, not decibels. The divisor is the full 3000 blocks, so this holds only
  // once a whole stretch has been added.
  return LoudnessOf(std::accumulate(blocks.begin(), blocks.end(), 0.0) / kBlocksAStretch);
}

SessionFigures SessionMeter::Figures() const {
  SessionFigures figures{.seconds = static_cast<double>(added) / engine::kSampleRate,
                         .quietestStretch = quietestStretch,
                         .quietestAt = quietestAt};
  // A session that ends within a second also has the stretch that ends with it, to a block.
  const size_t whole = added - blockFilled;
  // After 45.5 s the last stretch taken in `Add` ended at 45 s, so this one covers 15.5 s to 45.5
  // s. It goes into the local figures alone. Under 30 s the quietest stretch stays at infinity.
  if (whole % kStretchHop != 0 && whole >= kStretch)
    Quieter(LastStretch(), whole, figures.quietestStretch, figures.quietestAt);
  Check(ebur128_loudness_global(state->meter.get(), &figures.integrated));
  double peak = 0;
  Check(ebur128_true_peak(state->meter.get(), 0, &peak));
  // The meter gives the peak as a linear amplitude: 0.5 becomes about -6.02 dBTP.
  figures.truePeak = peak > 0 ? 20 * std::log10(peak) : -std::numeric_limits<double>::infinity();
  return figures;
}

SessionFigures MeasureSession(std::span<const float> samples) {
  SessionMeter meter;
  meter.Add(samples);
  return meter.Figures();
}

std::vector<std::string> BreachesOfSession(const SessionFigures& session, const SessionRules& rules) {
  std::vector<std::string> breaches;
  // The limits themselves pass: with the default rules -20 and -16 are both accepted.
  if (std::abs(session.integrated - rules.integrated) > rules.integratedSpread) {
    breaches.push_back(fmt::format("the session is {:.1f} LUFS, not within {} LU of {}", session.integrated,
                                   rules.integratedSpread, rules.integrated));
  }
  // The infinity of a session shorter than 30 s can never be under the rule, so such a session is
  // not reported here.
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
  // With no parts both iterators are the end, and the first test keeps them from being
  // dereferenced. A single part differs from itself by 0. Under the default spread, -15 and -19
  // are 4 LU apart and give one breach.
  if (quietest == parts.end() || loudest->figures.integrated - quietest->figures.integrated <= rules.partsSpread) {
    return {};
  }
  return {fmt::format("{} is {:.1f} LUFS, more than {} LU under {} at {:.1f}", quietest->name,
                      quietest->figures.integrated, rules.partsSpread, loudest->name, loudest->figures.integrated)};
}

void ReadRawRecording(const std::filesystem::path& path, const std::function<void(std::span<const float>)>& piece) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::vector<float> samples(kPiece);
  // A short read sets the stream's fail state and so ends the loop, but what it did read is still
  // handed on. When the file ends exactly with a piece, one more read yields nothing and is
  // skipped.
  while (in) {
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    if (in.bad()) throw std::runtime_error("cannot read " + path.string());
    // Only the last read comes short, and a part of a sample at the end is left out.
    const auto count = static_cast<size_t>(in.gcount()) / sizeof(float);
    // The span points into a buffer that the next read overwrites, so the callback must copy
    // whatever it wants to keep.
    if (count > 0) piece(std::span(samples).first(count));
  }
}

}  // namespace brontel
