// Plays every authored sound as the game does and measures what a player hears: loudness, spectrum and seams.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <memory>
#include <ranges>

#include "engine/audio/audio_clip.h"
#include "engine/audio/playback.h"
#include "engine/audio/synthesiser.h"
#include "engine/base/log.h"
#include "engine/world.h"
#include "sound_meter/mix_rules.h"
#include "sound_meter/session.h"
#include "sound_meter/wav_file.h"

namespace {

using namespace brontel;

constexpr int kLikestPairs = 5;
constexpr double kOpeningSeconds = 0.25;
constexpr double kSceneSpacing = 0.6;  // Seconds between the effects of a scene.
constexpr int kSceneLoopSpacings = 4;  // How long a looping effect goes on in a scene.

// A session takes precedence over a scene, and with neither all sounds are measured. The parts
// matter only to a session, and the WAV folder only to the full measurement.
struct Options {
  std::string wavFolder;
  std::string scene;
  std::string sceneWav;
  std::string session;
  std::vector<std::string> parts;
};

// A span in seconds from the start of the recording, its end left out.
struct Part {
  std::string name;
  double from = 0;
  double to = 0;
};

// Reads "match:12.5-90" as the name "match" from 12.5 s to 90 s. The first colon ends the name and
// the first dash after it ends the start time, so a name may hold dashes but no colon, and a start
// cannot be negative. std::stod throws when a time does not begin with a number.
Part ParsePart(const std::string& text) {
  Part part;
  // Without a colon, npos + 1 wraps to 0 and the dash is sought from the start, which does no harm
  // as the check below throws either way.
  const size_t colon = text.find(':'), dash = text.find('-', colon + 1);
  if (colon == std::string::npos || dash == std::string::npos) throw std::runtime_error("a part is NAME:FROM-TO");
  part.name = text.substr(0, colon);
  part.from = std::stod(text.substr(colon + 1, dash - colon - 1));
  part.to = std::stod(text.substr(dash + 1));
  if (part.to <= part.from) throw std::runtime_error("a part ends after it starts: " + text);
  return part;
}

void PrintSession(const std::string& name, const SessionFigures& figures) {
  fmt::print("{}: {:.0f} s, {:.1f} LUFS integrated, quietest 30 s {:.1f} LUFS (from {:.0f} s), true peak {:.2f} dBTP\n",
             name, figures.seconds, figures.integrated, figures.quietestStretch, figures.quietestAt, figures.truePeak);
}

// A recording of a whole session, and the parts of it that are named, such as its match, all measured as it is read.
bool MeasureRecording(const Options& options) {
  // The parts are parsed before any audio is read, so a malformed one fails at once and not after
  // a long recording.
  std::vector<Part> named;
  std::ranges::transform(options.parts, std::back_inserter(named), ParsePart);
  SessionMeter whole;
  // meters[i] belongs to named[i]; parts may overlap, as each has a meter of its own.
  std::vector<SessionMeter> meters(named.size());
  // The index in the whole recording of the current piece's first sample, carried from one call of
  // the lambda to the next.
  size_t at = 0;
  ReadRawRecording(options.session, [&](std::span<const float> piece) {
    whole.Add(piece);
    const auto rate = static_cast<double>(engine::kSampleRate);
    for (size_t i = 0; i < named.size(); ++i) {
      // Cuts the part to what this piece holds. At 48000 Hz, a part from 1 s to 2 s is samples
      // 48000 to 96000; a piece of 10000 samples starting at 40000 then gives from 48000 and to
      // 50000, so 2000 samples from offset 8000. The test from < to also keeps the unsigned
      // subtractions from wrapping where the two do not meet.
      const size_t from = std::max(at, static_cast<size_t>(named[i].from * rate));
      const size_t to = std::min(at + piece.size(), static_cast<size_t>(named[i].to * rate));
      if (from < to) meters[i].Add(piece.subspan(from - at, to - from));
    }
    // Moves on only after all the parts are cut, since their offsets are relative to the piece's
    // start.
    at += piece.size();
  });
  const SessionFigures session = whole.Figures();
  PrintSession("the session", session);
  std::vector<SessionPart> parts;
  for (size_t i = 0; i < named.size(); ++i) {
    const SessionPart& measured = parts.emplace_back(named[i].name, meters[i].Figures());
    PrintSession(measured.name, measured.figures);
  }
  std::vector<std::string> breaches = BreachesOfSession(session);
  std::ranges::move(BreachesOfParts(parts), std::back_inserter(breaches));
  fmt::print("{} broken session rules\n", breaches.size());
  for (const std::string& breach : breaches) fmt::print("  {}\n", breach);
  return breaches.empty();
}

std::string SeamText(const SoundFigures& sound) {
  return sound.seam ? fmt::format("{:.1f} / {:.1f}", sound.seam->dip, sound.seam->jump) : "";
}

// A row holds the figures of Middle() alone, while some mix rules go through all of a sound's
// plays, so a breach may name a pitch whose figures are not in the table. The heading, the
// separator and the rows must keep the same thirteen columns.
void PrintTable(const std::vector<SoundFigures>& sounds) {
  fmt::print(
      "| Sound | s | peak dBFS | integrated | loudest 100 ms | loudest 400 ms | small integrated | small 100 ms | "
      "small "
      "400 ms | > 8 kHz | < 150 Hz | < 40 Hz | seam dip / jump dB |\n");
  fmt::print("|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n");
  for (const SoundFigures& sound : sounds) {
    const PlayFigures& play = sound.Middle();
    fmt::print(
        "| {} | {:.2f} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {:.0f}% | {:.0f}% | {:.1f}% "
        "| {} |\n",
        sound.name, sound.seconds, play.full.peakDbfs, play.full.integrated, play.full.loudest100ms,
        play.full.loudest400ms, play.smallSpeaker.integrated, play.smallSpeaker.loudest100ms,
        play.smallSpeaker.loudest400ms, 100 * play.shareAbove8kHz, 100 * play.shareBelow150Hz,
        100 * play.shareBelow40Hz, SeamText(sound));
  }
}

void PrintTiers(const std::vector<Tier>& tiers, const std::vector<SoundFigures>& sounds) {
  fmt::print("\n| Tier | level | loudest 100 ms of each sound (small speaker) |\n|---|--:|---|\n");
  for (const Tier& tier : tiers) {
    std::vector<std::string> levels;
    for (const std::string& name : tier.sounds) {
      const auto sound = std::ranges::find(sounds, name, &SoundFigures::name);
      // Left out quietly here, because the tier rules report a missing sound as a breach.
      if (sound == sounds.end()) continue;
      levels.push_back(fmt::format("{} {:.1f} ({:.1f})", name, sound->Middle().full.loudest100ms,
                                   sound->Middle().smallSpeaker.loudest100ms));
    }
    fmt::print("| {} | {:.1f} | {} |\n", tier.name, tier.level, fmt::join(levels, ", "));
  }
}

void PrintLikestPairs(const std::vector<SoundFigures>& sounds) {
  struct Pair {
    double spectrogram;
    double timbre;
    double opening;
    std::string names;
    bool backToBack;
  };
  std::vector<Pair> pairs;
  for (size_t i = 0; i < sounds.size(); ++i) {
    // Starting after i takes each pair once and no sound with itself: 40 sounds make 780 pairs.
    for (size_t j = i + 1; j < sounds.size(); ++j) {
      pairs.push_back({Spectrogram::Correlation(sounds[i].spectrogram, sounds[j].spectrogram),
                       Spectrogram::TimbreCorrelation(sounds[i].spectrogram, sounds[j].spectrogram),
                       Spectrogram::Correlation(sounds[i].spectrogram.Opening(kOpeningSeconds),
                                                sounds[j].spectrogram.Opening(kOpeningSeconds)),
                       sounds[i].name + " and " + sounds[j].name, PlayBackToBack(sounds[i], sounds[j])});
    }
  }
  // Prints the first few in whatever order the pairs have now. The views refer to the vector and
  // copy nothing, so each call has to come after its own sort and before the next one.
  const auto print = [](std::string_view heading, auto pairsShown) {
    fmt::print("\nMost alike {}:\n", heading);
    for (const Pair& pair : pairsShown | std::views::take(kLikestPairs)) {
      fmt::print("  {:.3f} (timbre {:.3f}, opening {:.3f})  {}\n", pair.spectrogram, pair.timbre, pair.opening,
                 pair.names);
    }
  };
  std::ranges::sort(pairs, std::greater{}, &Pair::spectrogram);
  print("by spectrogram", std::views::all(pairs));
  std::ranges::sort(pairs, std::greater{}, &Pair::timbre);
  print("by average spectrum", std::views::all(pairs));
  // The filter keeps the order by timbre from the sort above, so this has to run before the pairs
  // are sorted by their openings.
  print("by average spectrum of those that play back to back", pairs | std::views::filter(&Pair::backToBack));
  std::ranges::sort(pairs, std::greater{}, &Pair::opening);
  print(fmt::format("by the spectrogram of their first {} s", kOpeningSeconds), std::views::all(pairs));
}

// Synthesises the clip's recipe afresh into a waveform of the channel's own. The clip must have a
// recipe, since it is dereferenced unchecked.
std::shared_ptr<engine::Channel> ChannelOf(const engine::AudioClip& clip) {
  auto waveform = std::make_shared<engine::Waveform>();
  waveform->samples = engine::Synthesise(*clip.Recipe());
  waveform->ready = true;
  auto channel = std::make_shared<engine::Channel>();
  channel->waveform = std::move(waveform);
  channel->loop = clip.Loops();
  return channel;
}

// The music twice through, and each effect that plays over it once, one after another, all on one device. A looping
// effect goes on for a few of the others.
void RenderScene(const std::string& music, const std::string& path) {
  const engine::AudioClip loop = engine::AudioClip::Find("Music", music);
  if (!loop) throw std::runtime_error("there is no music " + music);
  std::vector<std::shared_ptr<engine::Channel>> effects;
  for (const engine::AudioClip& clip : engine::AudioClip::All()) {
    // The same mapping that the mix rules use picks the effects. It returns nothing for a sound of
    // the Music database, so the music is not added a second time as an effect.
    const auto under = MusicUnder(clip.Name());
    if (std::ranges::find(under, loop.Name()) != under.end()) effects.push_back(ChannelOf(clip));
  }
  const auto spacing = static_cast<size_t>(kSceneSpacing * engine::kSampleRate);
  // Long enough for both passes of the music and for all the effects, with one more spacing for
  // the last to sound in. With 20 effects, 21 spacings of 0.6 s make 12.6 s, which wins over a
  // music of 5 s played twice.
  const size_t length =
      std::max(2 * static_cast<size_t>(loop.Length() * engine::kSampleRate), (effects.size() + 1) * spacing);
  engine::Playback playback;
  playback.Add(ChannelOf(loop));
  std::vector<float> output(length);
  // Each step starts one effect and fills one spacing, so effect k starts at k times 0.6 s.
  // Channels are added and stopped before Fill, so that the change is heard from the start of that
  // step.
  for (size_t at = 0, next = 0; at < length; at += spacing, ++next) {
    if (next < effects.size()) playback.Add(effects[next]);
    // A loop added at step 2 (1.2 s) is stopped at step 6 (3.6 s). The first test guards the
    // unsigned subtraction in the first four steps. Effects that do not loop are left to end by
    // themselves.
    if (next >= kSceneLoopSpacings && next - kSceneLoopSpacings < effects.size()) {
      engine::Channel& earlier = *effects[next - kSceneLoopSpacings];
      if (earlier.loop) earlier.stopped = true;
    }
    playback.Fill(std::span(output).subspan(at, std::min(spacing, length - at)));
  }
  WriteWav(path, output);
  fmt::print("Wrote {} ({} effects over {})\n", path, effects.size(), loop.Name());
}

// Returns whether the rules held, which becomes the exit status; a rendered scene is judged by no
// rule and returns true. A recording is measured before any World is made, while the other two
// modes look up clips with one alive.
bool Measure(const Options& options) {
  if (!options.session.empty()) return MeasureRecording(options);
  engine::World world;
  if (!options.scene.empty()) {
    RenderScene(options.scene, options.sceneWav);
    return true;
  }
  std::vector<SoundFigures> sounds;
  for (const engine::AudioClip& clip : engine::AudioClip::All()) {
    std::vector<float> played;
    sounds.push_back(MeasureSound(clip, &played));
    if (!options.wavFolder.empty()) {
      std::filesystem::create_directories(options.wavFolder);
      std::string file = clip.Name();
      // Sound names hold a slash, which would point into a subfolder: "Match/CardDraw" is written
      // as "Match_CardDraw.wav".
      std::ranges::replace(file, '/', '_');
      WriteWav(std::filesystem::path(options.wavFolder) / (file + ".wav"), played);
    }
  }
  const std::vector<Tier> tiers = AuthoredTiers();
  PrintTable(sounds);
  PrintTiers(tiers, sounds);
  PrintLikestPairs(sounds);
  const std::vector<std::string> breaches = BreachesOfMix(sounds, tiers, AuthoredWeights());
  fmt::print("\n{} sounds, {} broken mix rules\n", sounds.size(), breaches.size());
  for (const std::string& breach : breaches) fmt::print("  {}\n", breach);
  return breaches.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Plays every sound of assets/sounds/ as the game does, and prints what it measures.");
  app.add_option("--wav", options.wavFolder, "A folder to write each sound into, as played");
  app.add_option("--scene", options.scene, "Instead, render this music (Battle, Lobby) with its effects over it");
  app.add_option("--scene-wav", options.sceneWav, "The WAV file for --scene")->default_val("scene.wav");
  app.add_option("--session", options.session,
                 "Instead, measure a recording of the game's output: raw mono 32-bit float samples");
  app.add_option("--part", options.parts, "A part of the session to measure too, as NAME:FROM-TO in seconds");
  // Returns from main by itself on --help or a bad argument, before anything is measured.
  CLI11_PARSE(app, argc, argv);
  bool heldTheRules = false;
  const bool ran = engine::Guarded("brontel-sound-meter", [&] { heldTheRules = Measure(options); });
  // Broken rules fail the run just as an error does, so a script can rely on the exit status
  // alone.
  return ran && heldTheRules ? EXIT_SUCCESS : EXIT_FAILURE;
}
