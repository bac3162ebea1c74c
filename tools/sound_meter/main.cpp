// Plays every authored sound as the game does and measures what a player hears: loudness, spectrum and seams.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/playback.h"
#include "engine/audio/synthesiser.h"
#include "engine/base/log.h"
#include "engine/world.h"
#include "sound_meter/mix_rules.h"
#include "sound_meter/wav_file.h"

namespace {

using namespace brontel;

constexpr int kLikestPairs = 5;
constexpr double kSceneSpacing = 0.6;  // Seconds between the effects of a scene.
constexpr int kSceneLoopSpacings = 4;  // How long a looping effect goes on in a scene.

struct Options {
  std::string wavFolder;
  std::string scene;
  std::string sceneWav;
};

std::string SeamText(const SoundFigures& sound) {
  return sound.seam ? fmt::format("{:.1f} / {:.1f}", sound.seam->dip, sound.seam->jump) : "";
}

void PrintTable(const std::vector<SoundFigures>& sounds) {
  fmt::print(
      "| Sound | s | peak dBFS | integrated | loudest 100 ms | loudest 400 ms | small 100 ms | small 400 ms | > 8 kHz "
      "| "
      "< 150 Hz | seam dip / jump dB |\n");
  fmt::print("|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n");
  for (const SoundFigures& sound : sounds) {
    const PlayFigures& play = sound.Middle();
    fmt::print(
        "| {} | {:.2f} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {:.1f} | {:.0f}% | {:.0f}% | {} |\n",
        sound.name, sound.seconds, play.full.peakDbfs, play.full.integrated, play.full.loudest100ms,
        play.full.loudest400ms, play.smallSpeaker.integrated, play.smallSpeaker.loudest100ms,
        play.smallSpeaker.loudest400ms, 100 * play.shareAbove8kHz, 100 * play.shareBelow150Hz, SeamText(sound));
  }
}

void PrintLikestPairs(const std::vector<SoundFigures>& sounds) {
  struct Pair {
    double spectrogram;
    double timbre;
    std::string names;
  };
  std::vector<Pair> pairs;
  for (size_t i = 0; i < sounds.size(); ++i) {
    for (size_t j = i + 1; j < sounds.size(); ++j) {
      pairs.push_back({Spectrogram::Correlation(sounds[i].spectrogram, sounds[j].spectrogram),
                       Spectrogram::TimbreCorrelation(sounds[i].spectrogram, sounds[j].spectrogram),
                       sounds[i].name + " and " + sounds[j].name});
    }
  }
  for (const auto key : {&Pair::spectrogram, &Pair::timbre}) {
    std::ranges::sort(pairs, std::greater{}, key);
    fmt::print("\nMost alike by {}:\n", key == &Pair::spectrogram ? "spectrogram" : "average spectrum");
    for (int i = 0; i < std::min<int>(kLikestPairs, std::ssize(pairs)); ++i) {
      fmt::print("  {:.3f} (timbre {:.3f})  {}\n", pairs[i].spectrogram, pairs[i].timbre, pairs[i].names);
    }
  }
}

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
    const auto under = MusicUnder(clip.Name().substr(0, clip.Name().find('/')));
    if (std::ranges::find(under, loop.Name()) != under.end()) effects.push_back(ChannelOf(clip));
  }
  const auto spacing = static_cast<size_t>(kSceneSpacing * engine::kSampleRate);
  const size_t length =
      std::max(2 * static_cast<size_t>(loop.Length() * engine::kSampleRate), (effects.size() + 1) * spacing);
  engine::Playback playback;
  playback.Add(ChannelOf(loop));
  std::vector<float> output(length);
  for (size_t at = 0, next = 0; at < length; at += spacing, ++next) {
    if (next < effects.size()) playback.Add(effects[next]);
    if (next >= kSceneLoopSpacings && next - kSceneLoopSpacings < effects.size()) {
      engine::Channel& earlier = *effects[next - kSceneLoopSpacings];
      if (earlier.loop) earlier.stopped = true;
    }
    playback.Fill(std::span(output).subspan(at, std::min(spacing, length - at)));
  }
  WriteWav(path, output);
  fmt::print("Wrote {} ({} effects over {})\n", path, effects.size(), loop.Name());
}

bool Measure(const Options& options) {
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
      std::ranges::replace(file, '/', '_');
      WriteWav(std::filesystem::path(options.wavFolder) / (file + ".wav"), played);
    }
  }
  PrintTable(sounds);
  PrintLikestPairs(sounds);
  const std::vector<std::string> breaches = BreachesOfMix(sounds);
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
  CLI11_PARSE(app, argc, argv);
  bool heldTheRules = false;
  const bool ran = engine::Guarded("brontel-sound-meter", [&] { heldTheRules = Measure(options); });
  return ran && heldTheRules ? EXIT_SUCCESS : EXIT_FAILURE;
}
