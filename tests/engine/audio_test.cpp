#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <numbers>
#include <numeric>

#include "engine/audio/playback.h"
#include "engine/audio/synthesiser.h"
#include "engine/base/errors.h"
#include "engine/data/assets.h"
#include "engine/world.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float LargestJump(std::span<const float> samples) {
  float jump = 0;
  for (size_t i = 1; i < samples.size(); ++i) jump = std::max(jump, std::abs(samples[i] - samples[i - 1]));
  return jump;
}

// A waveform that holds one level for a while.
std::shared_ptr<const Waveform> Held(float level) {
  const auto waveform = std::make_shared<Waveform>();
  waveform->samples.assign(16384, level);
  waveform->ready = true;
  return waveform;
}

std::shared_ptr<Channel> ChannelOf(std::shared_ptr<const Waveform> waveform, float gain = 1, bool crowd = false,
                                   float speed = 1) {
  const auto channel = std::make_shared<Channel>();
  channel->waveform = std::move(waveform);
  channel->speed = speed;
  channel->gain = gain;
  channel->crowd = crowd;
  return channel;
}

class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    Assets::Override("sounds/Test.yaml", R"(
group: ingame-sfx
sounds:
  Beep: {layers: [{length: 0.4, release: 0.1}]}
  Tune: {loop: true, layers: [{notes: A4 - A5 ., step: 0.25}]}
)");
  }

  void Run(double seconds) {
    for (; seconds > 0; seconds -= kFrameSeconds) world.Step();
  }

  World world;
};

TEST_F(AudioTest, AVoiceLivesForItsLengthInRealTimeAndCallsBackOnce) {
  world.clock.timeScale = 0;
  int stops = 0;
  const Voice beep = Audio::Play("Test", "Beep");
  const Voice tune = Audio::Play("Test", "Tune");
  beep.SetStopCallback([] { FAIL() << "A replaced callback ran"; });
  beep.SetStopCallback([&] { ++stops; });
  tune.SetStopCallback([&] { stops += 10; });

  Run(0.45);
  Audio::SetPaused(true);
  Run(1);
  EXPECT_TRUE(beep);
  Audio::SetPaused(false);
  Run(0.1);
  EXPECT_FALSE(beep);
  EXPECT_EQ(stops, 1);

  Run(3);
  EXPECT_TRUE(tune);
  tune.Stop();
  tune.Stop();
  EXPECT_FALSE(tune);
  EXPECT_EQ(stops, 11);
}

TEST_F(AudioTest, EntriesPlayByNameOrByClip) {
  const auto entry = [](const char* yaml) { return FromTree<SoundEntry>(ParseYaml(yaml, "entry")); };
  const ClipSettings settings{.volume = 0.25f, .pitch = 2};
  const Voice named = Audio::Play(entry("Test/Beep"), settings);
  const Voice clip = Audio::Play(entry("{source: Clip, audioClip: Test/Beep}"), settings);
  EXPECT_EQ(named.Volume(), 1);
  EXPECT_EQ(clip.Volume(), 0.25f);
  Run(0.3);
  EXPECT_TRUE(named);
  EXPECT_FALSE(clip);

  EXPECT_FALSE(Audio::Play(SoundEntry()));
  EXPECT_FALSE(Audio::Play("Nowhere", "Beep"));
  EXPECT_THAT([&] { entry("Test/Boop"); }, ThrowsMessage<DataError>(HasSubstr("entry:1: there is no sound")));
}

TEST_F(AudioTest, TheEffectsVolumeAlsoGovernsTheBattlesEffects) {
  Mixer::SetVolume("ingame-sfx", -6.0206f);
  Mixer::SetVolume("sfx", -20);
  EXPECT_NEAR(Mixer::Gain("ingame-sfx"), 0.05f, 1e-5f);
  Mixer::SetVolume("sfx", -80);
  EXPECT_EQ(Mixer::Gain("ingame-sfx"), 0);
  EXPECT_EQ(Mixer::Gain("music"), 1);
}

// The mix raises a bus for a scene of its own; what the players chose reads as they chose it, and silence stays silent.
TEST_F(AudioTest, ABusGainComesOnTopOfThePlayersVolume) {
  Mixer::SetVolume(Mixer::kMusic, -6.0206f);
  Mixer::SetVolume(Mixer::kSfx, -6.0206f);
  Mixer::SetBusGain(Mixer::kMusic, 4);
  Mixer::SetBusGain(Mixer::kSfx, 4);
  Mixer::SetBusGain("radio", 4);
  EXPECT_NEAR(Mixer::Gain(Mixer::kMusic), 0.792f, 1e-3f);
  EXPECT_NEAR(Mixer::Gain(Mixer::kSfx), 0.792f, 1e-3f);
  EXPECT_NEAR(Mixer::Gain(Mixer::kIngameSfx), 0.792f, 1e-3f);
  EXPECT_NEAR(Mixer::Volume(Mixer::kMusic), -6.02f, 1e-2f);
  EXPECT_EQ(Mixer::BusGain("radio"), 0);

  Mixer::SetBusGain(Mixer::kIngameSfx, -4);
  EXPECT_NEAR(Mixer::Gain(Mixer::kIngameSfx), 0.5f, 1e-3f);
  Mixer::SetVolume(Mixer::kMusic, Mixer::kSilence);
  EXPECT_EQ(Mixer::Gain(Mixer::kMusic), 0);
  Mixer::SetBusGain(Mixer::kSfx, 0);
  EXPECT_NEAR(Mixer::Gain(Mixer::kSfx), 0.5f, 1e-3f);
}

// What the settings screen turns down, the music or the effects, is what the device gives out of each sound.
TEST_F(AudioTest, ThePlayersVolumesReachEverySound) {
  Mixer::SetVolume(Mixer::kMusic, -6);
  Mixer::SetVolume(Mixer::kSfx, -12);
  for (const AudioClip& clip : AudioClip::All()) {
    SCOPED_TRACE(clip.Name());
    const float gain = Mixer::Gain(clip.Group());
    EXPECT_NEAR(gain, clip.Group() == Mixer::kMusic ? 0.501f : 0.251f, 0.001f);
    const auto heard = [&](float at) {
      const auto waveform = std::make_shared<Waveform>();
      waveform->samples = Synthesise(*clip.Recipe());
      waveform->ready = true;
      const auto channel = std::make_shared<Channel>();
      channel->waveform = waveform;
      channel->gain = at;
      Playback playback;
      playback.Add(channel);
      std::vector<float> output(waveform->samples.size());
      playback.Fill(output);
      return std::sqrt(std::inner_product(output.begin(), output.end(), output.begin(), 0.0) / output.size());
    };
    EXPECT_NEAR(20 * std::log10(heard(gain) / heard(1)), 20 * std::log10(gain), 0.5);
  }
}

TEST_F(AudioTest, NotesSoundAtTheirPitchAndTime) {
  const std::vector<float> samples = Synthesise(*AudioClip::Find("Test", "Tune").Recipe());
  ASSERT_EQ(samples.size(), size_t{kSampleRate});
  const auto frequency = [&](float from, float to) {
    int rises = 0;
    for (auto i = static_cast<size_t>(from * kSampleRate); i < to * kSampleRate; ++i) {
      rises += samples[i] <= 0 && samples[i + 1] > 0;
    }
    return rises / (to - from);
  };
  EXPECT_NEAR(frequency(0.05f, 0.5f), 440, 3);
  EXPECT_NEAR(frequency(0.55f, 0.75f), 880, 6);
  EXPECT_LT(Peak(std::span(samples).subspan(kSampleRate * 8 / 10, kSampleRate / 5)), 0.01f);
}

// A crack over a held tone: pressed down 12 dB above its threshold, four to one, the crack gives up 9 dB to the tone.
TEST_F(AudioTest, ACompressedSoundKeepsItsPeakAndBringsItsBodyNearer) {
  const auto tone = [](std::span<const float> samples) {
    const auto body = samples.subspan(kSampleRate / 5, kSampleRate / 10);
    return std::sqrt(std::inner_product(body.begin(), body.end(), body.begin(), 0.0) / body.size());
  };
  const std::string layers =
      "layers: [{wave: Noise, gain: 8, length: 0.01, attack: 0.001, release: 0.01}, "
      "{start: 0.005, pitch: 300, gain: 0.5, length: 0.4, release: 0.05}]";
  Assets::Override("sounds/Pressed.yaml",
                   "group: sfx\nsounds:\n  Plain: {" + layers + "}\n  Pressed: {compress: 12, " + layers + "}");
  const std::vector<float> plain = Synthesise(*AudioClip::Find("Pressed", "Plain").Recipe());
  const std::vector<float> pressed = Synthesise(*AudioClip::Find("Pressed", "Pressed").Recipe());
  EXPECT_NEAR(Peak(pressed), Peak(plain), 1e-4f);
  EXPECT_NEAR(20 * std::log10(tone(pressed) / tone(plain)), 9, 1.5);
  EXPECT_LT(LargestJump(pressed), 2 * LargestJump(plain));
}

TEST_F(AudioTest, MistakesInARecipeNameTheirLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"{notes: C4 H4}", "'H4' is not a note"}, {"{notes: C4 D4 | E4}", "bar 2"},
      {"{pitch: 100}", "needs a length"},       {"{length: 1, start: -1}", "start cannot be negative"},
      {"{length: 1, colour: 1}", "colour"},
  };
  for (const auto& [layer, problem] : cases) {
    Assets::Override("sounds/Bad.yaml", "group: sfx\nsounds:\n  A: {layers: [" + layer + "]}");
    EXPECT_THAT([] { AudioClip::Find("Bad", "A"); },
                ThrowsMessage<DataError>(testing::AllOf(HasSubstr("Bad.yaml:3: "), HasSubstr(problem))));
  }
}

TEST_F(AudioTest, EveryAuthoredSoundIsAudibleAndFreeOfClicks) {
  for (const AudioClip& clip : AudioClip::All()) {
    SCOPED_TRACE(clip.Name());
    const std::vector<float> samples = Synthesise(*clip.Recipe());
    EXPECT_NEAR(Peak(samples), clip.Recipe()->peak, 1e-4f);
    EXPECT_NEAR(std::reduce(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.01);
    if (clip.Loops()) {
      EXPECT_LE(std::abs(samples.front() - samples.back()), LargestJump(samples));
    } else {
      EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 0.002f);
    }
  }
}

TEST_F(AudioTest, PlaysOnADeviceAndWithoutOne) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(Audio::OpenDevice());
  EXPECT_TRUE(Audio::Play("Test", "Beep"));
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_TRUE(Audio::OpenDevice());
  const Voice beep = Audio::Play("Test", "Beep");
  EXPECT_TRUE(beep);
  Run(0.6);
  EXPECT_FALSE(beep);
}

TEST(PlaybackTest, WaitsForItsWaveformAndNeitherClipsNorClicks) {
  const auto waveform = std::make_shared<Waveform>();
  Playback playback;
  std::vector<std::shared_ptr<Channel>> channels;
  for (int i = 0; i < 4; ++i) {
    const auto channel = channels.emplace_back(std::make_shared<Channel>());
    channel->waveform = waveform;
    channel->loop = true;
    playback.Add(channel);
  }
  std::vector<float> heard;
  const auto listen = [&] {
    std::vector<float> buffer(2048);
    playback.Fill(buffer);
    heard.insert(heard.end(), buffer.begin(), buffer.end());
    return buffer.back();
  };

  EXPECT_EQ(listen(), 0);
  EXPECT_EQ(playback.Limiter().pulledDown, 0u);
  waveform->samples.assign(100, 0.8f);
  waveform->ready = true;
  EXPECT_GT(listen(), 0.99f * Playback::kCeiling);
  playback.SetPaused(true);
  EXPECT_EQ(listen(), 0);
  playback.SetPaused(false);
  EXPECT_GT(listen(), 0.99f * Playback::kCeiling);
  for (const auto& channel : channels) channel->stopped = true;
  EXPECT_EQ(listen(), 0);
  EXPECT_LE(Peak(heard), Playback::kCeiling * (1 + 1e-6f));  // But for rounding.
  EXPECT_LT(LargestJump(heard), 0.01f);

  // Four loops of 0.8 that start together are one voice of 1.6, held 5.6 dB down, and the limiter takes longer than
  // this to let go.
  const LimiterFigures limiter = playback.Limiter();
  EXPECT_EQ(limiter.samples, heard.size());
  EXPECT_GT(limiter.pulledDown, 3 * 2048u);
  EXPECT_LT(limiter.pulledDown, heard.size() - 2048);
  EXPECT_NEAR(20 * std::log10(limiter.deepest), 20 * std::log10(Playback::kCeiling / 1.6f), 0.1);
}

// A round's troops come on with copies of one sound, each a little higher or lower, started in one buffer. Heard
// together, those near one pitch are one voice, 3 dB louder for each doubling, and the voices together are never more
// than 6 dB over the loudest copy, not a pile of copies in step that the limiter must duck under.
TEST(PlaybackTest, CopiesThatStartTogetherAreAFewVoices) {
  const auto tenth = Held(0.1f);
  const auto listen = [](Playback& playback) {
    std::vector<float> buffer(1024);
    playback.Fill(buffer);
    return buffer;
  };
  const auto decibels = [](float level) { return 20 * std::log10(level / 0.1f); };

  struct Crowd {
    std::vector<float> semitones;
    float louder;
  };
  const Crowd crowds[] = {
      {{0}, 0},
      {{0, 0}, 3.01f},
      {{0, 0, 0}, 4.77f},
      {{0, 0, 0, 0}, 6.02f},
      {std::vector<float>(10, 0), 6.02f},
      {{0, 0.4f}, 3.01f},
      {{0, 0.6f}, 6.02f},
      {{-1, 1}, 6.02f},
      {{-2, 0, 2}, 6.02f},
      {{-1.7f, 0.4f, 1.9f, -0.2f, 1.1f, -1.2f, 0.8f, -2, 1.5f, -0.5f, 0.1f, -1.4f}, 6.02f},
  };
  for (size_t row = 0; row < std::size(crowds); ++row) {
    const auto& [semitones, louder] = crowds[row];
    Playback playback;
    for (const float pitch : semitones) playback.Add(ChannelOf(tenth, 1, false, std::exp2(pitch / 12)));
    const std::vector<float> heard = listen(playback);
    EXPECT_NEAR(decibels(heard.front()), louder, 0.01) << "row " << row;
    EXPECT_NEAR(decibels(Peak(heard)), louder, 0.01) << "row " << row;
  }

  // The lowest voice, which lasts longest, keeps its share when the others are over.
  Playback ending;
  const auto shortWave = std::make_shared<Waveform>();
  shortWave->samples.assign(8000, 0.1f);
  shortWave->ready = true;
  for (const float pitch : {-2, 0, 2}) ending.Add(ChannelOf(shortWave, 1, false, std::exp2(pitch / 12.0f)));
  for (int i = 0; i < 8; ++i) listen(ending);
  EXPECT_NEAR(listen(ending)[700], 0.2f / 3, 1e-6f);  // Sample 8892 of the lowest voice's 8980.

  // A buffer apart, or of another sound, they are two.
  Playback apart;
  apart.Add(ChannelOf(tenth));
  listen(apart);
  apart.Add(ChannelOf(tenth));
  EXPECT_NEAR(listen(apart).front(), 0.2f, 1e-6f);
  Playback others;
  others.Add(ChannelOf(tenth));
  others.Add(ChannelOf(Held(0.1f)));
  EXPECT_NEAR(listen(others).front(), 0.2f, 1e-6f);

  // Each copy's own volume still counts: stopped, it leaves the others sounding.
  Playback stopping;
  const auto loud = ChannelOf(tenth), quiet = ChannelOf(tenth, 0.5f);
  stopping.Add(loud);
  stopping.Add(quiet);
  EXPECT_NEAR(listen(stopping).front(), 0.1f * std::sqrt(1.25f), 1e-6f);
  loud->stopped = true;
  listen(stopping);
  EXPECT_NEAR(listen(stopping).back(), 0.05f, 1e-6f);
  quiet->stopped = true;
  listen(stopping);
  EXPECT_EQ(listen(stopping).back(), 0);
}

// Of an arrival's twelve copies, each up to 2 semitones higher or lower, more than one or two pitches are heard.
TEST(PlaybackTest, AnArrivalKeepsItsPitches) {
  constexpr float kTone = 1000;
  const auto sine = std::make_shared<Waveform>();
  for (int i = 0; i < kSampleRate; ++i)
    sine->samples.push_back(std::sin(2 * std::numbers::pi * kTone * i / kSampleRate));
  sine->ready = true;
  Playback playback;
  for (const float pitch : {-1.7f, 0.4f, 1.9f, -0.2f, 1.1f, -1.2f, 0.8f, -2.0f, 1.5f, -0.5f, 0.1f, -1.4f}) {
    playback.Add(ChannelOf(sine, 0.05f, false, std::exp2(pitch / 12)));
  }
  std::vector<float> heard(16384);
  playback.Fill(heard);

  // The power heard at each twentieth of a semitone from 3 under to 3 over, through a Hann window.
  std::vector<double> spectrum;
  for (int step = -60; step <= 60; ++step) {
    const double frequency = kTone * std::exp2(step / 240.0);
    std::complex<double> sum;
    for (size_t i = 0; i < heard.size(); ++i) {
      const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (heard.size() - 1));
      sum += window * heard[i] * std::polar(1.0, -2 * std::numbers::pi * frequency * i / kSampleRate);
    }
    spectrum.push_back(std::norm(sum));
  }
  const double loudest = *std::ranges::max_element(spectrum);
  int pitches = 0;
  for (size_t i = 1; i + 1 < spectrum.size(); ++i) {
    pitches += spectrum[i] > loudest / 10 && spectrum[i] >= spectrum[i - 1] && spectrum[i] > spectrum[i + 1];
  }
  EXPECT_GE(pitches, 3);
}

// A fight's sounds pile up: together they are pressed down, four to one over the threshold, and the music beside them
// is not, so that nothing is left for the limiter to pull down. The threshold follows the crowd's volume, so that a
// crowd is pressed as far at any volume, and a lone blow of the heaviest troop passes untouched.
TEST(PlaybackTest, ACrowdIsPressedDownAndTheMusicBesideItIsNot) {
  const auto settled = [](Playback& playback) {
    std::vector<float> buffer(4096);
    playback.Fill(buffer);
    return buffer.back();
  };
  // Four blows at 0.7, four times the threshold: a quarter of that, 1.41 times the threshold, is left of them.
  const std::pair<float, float> volumes[] = {{0.5f, 0.495f}, {0.25f, 0.2475f}};
  for (const auto& [volume, crowd] : volumes) {
    Playback fight;
    fight.SetCrowdVolume(volume);
    fight.Add(ChannelOf(Held(0.1f)));
    EXPECT_FLOAT_EQ(settled(fight), 0.1f);
    for (int i = 0; i < 4; ++i) fight.Add(ChannelOf(Held(0.7f), volume, true));
    EXPECT_NEAR(settled(fight), 0.1f + crowd, 0.001f) << "at " << volume;
    EXPECT_EQ(fight.Limiter().pulledDown, 0u);
  }

  Playback lone;
  lone.SetCrowdVolume(0.5f);
  lone.Add(ChannelOf(Held(0.66f), 0.5f, true));
  EXPECT_FLOAT_EQ(settled(lone), 0.33f);
}

}  // namespace
}  // namespace engine
