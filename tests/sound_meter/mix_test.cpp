#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synthesiser.h"
#include "engine/data/assets.h"
#include "engine/world.h"
#include "sound_meter/mix_rules.h"

namespace brontel {
namespace {

using engine::AudioClip;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<float> Tone(double hz, double seconds, double amplitude) {
  std::vector<float> samples(static_cast<size_t>(seconds * engine::kSampleRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * i / engine::kSampleRate));
  }
  return samples;
}

SoundFigures Measured(std::string_view database, std::string_view name) {
  const AudioClip clip = AudioClip::Find(database, name);
  EXPECT_TRUE(clip) << database << "/" << name;
  return MeasureSound(clip);
}

class MixTest : public testing::Test {
 protected:
  engine::World world;
};

TEST_F(MixTest, EverySoundIsHeardOverItsMusicOnAnySpeaker) {
  std::vector<SoundFigures> sounds;
  for (const AudioClip& clip : AudioClip::All()) sounds.push_back(MeasureSound(clip));
  EXPECT_THAT(BreachesOfMix(sounds), IsEmpty());
}

TEST_F(MixTest, TheWheelTicksForAsLongAsItSpinsAndSlowsSmoothly) {
  const double spin = engine::Assets::Load("templates/quests/wheel_page")["UISpin"]["rotateDuration"].AsDouble();
  const std::vector<double> ticks = Measured("UI", "WheelTurn").onsets;
  ASSERT_GE(ticks.size(), 8u);
  EXPECT_NEAR(ticks.back(), spin, 0.25);
  for (size_t i = 2; i < ticks.size(); ++i) {
    const double gap = ticks[i] - ticks[i - 1], before = ticks[i - 1] - ticks[i - 2];
    EXPECT_GE(gap, before * 0.97) << "tick " << i;
    EXPECT_LE(gap, before * 1.35) << "tick " << i;
  }
}

TEST_F(MixTest, TheRulesFindWhatAPlayerWouldMiss) {
  engine::Assets::Override("sounds/Faulty.yaml", R"(
group: ingame-sfx
sounds:
  Hiss: {layers: [{wave: Noise, highPass: 9000, length: 0.3}]}
  Boom: {layers: [{pitch: 60, length: 0.3, decay: 0.3}]}
  Hum: {loop: true, layers: [{wave: Noise, lowPass: 2000, length: 1, attack: 0.2, release: 0.2}]}
  Whisper: {peak: 0.003, layers: [{wave: Triangle, pitch: 600, length: 0.3}]}
  Echo: {peak: 0.004, layers: [{wave: Triangle, pitch: 600, length: 0.3}]}
)");
  std::vector<SoundFigures> faulty{Measured("Music", "Battle")};
  for (const char* name : {"Hiss", "Boom", "Hum", "Whisper", "Echo"}) faulty.push_back(Measured("Faulty", name));
  const std::vector<std::string> breaches = BreachesOfMix(faulty);
  EXPECT_THAT(breaches, Contains(HasSubstr("Faulty/Hiss at +0 semitones has 9")));
  EXPECT_THAT(breaches, Contains(HasSubstr("Faulty/Boom at +0 semitones loses")));
  EXPECT_THAT(breaches, Contains(HasSubstr("Faulty/Hum dips")));
  EXPECT_THAT(breaches, Contains(HasSubstr("Faulty/Whisper at +0 semitones reaches")));
  EXPECT_THAT(breaches, Contains(HasSubstr("Faulty/Whisper and Faulty/Echo have spectrograms that correlate")));
  EXPECT_THAT(BreachesOfMix({faulty[0], faulty[4], faulty[5]}),
              Contains(HasSubstr("Music/Battle is -31.0 LUFS, less than 6 LU under the median effect")));
}

TEST(SoundMeterTest, TheLoudnessOfAToneIsWhatTheStandardSays) {
  const Loudness tone = MeasureLoudness(Tone(997, 1, 1));
  EXPECT_NEAR(tone.integrated, -3.01, 0.05);
  EXPECT_NEAR(tone.loudest100ms, tone.integrated, 0.2);
  EXPECT_NEAR(tone.peakDbfs, 0, 0.01);

  std::vector<float> blip = Tone(997, 0.1, 1);
  blip.resize(engine::kSampleRate / 2);
  const Loudness blipLoudness = MeasureLoudness(blip);
  EXPECT_NEAR(blipLoudness.loudest100ms, tone.integrated, 0.5);
  EXPECT_NEAR(blipLoudness.loudest400ms, tone.integrated - 6.02, 0.5);  // A quarter of the energy of the window.
}

TEST(SoundMeterTest, TheSpectrumSplitsWhereASmallSpeakerDoes) {
  std::vector<float> mix = Tone(100, 1, 0.5);
  const std::vector<float> high = Tone(10000, 1, 0.5);
  for (size_t i = 0; i < mix.size(); ++i) mix[i] += high[i];
  EXPECT_NEAR(EnergyShare(mix, 8000, 1e9), 0.5, 0.01);
  EXPECT_NEAR(EnergyShare(mix, 0, 150), 0.5, 0.01);
  const std::vector<float> small = WithoutLows(mix, 200);
  EXPECT_NEAR(EnergyShare(small, 0, 150), 0, 0.01);
  EXPECT_NEAR(MeasureLoudness(small).integrated, MeasureLoudness(high).integrated, 0.1);
}

}  // namespace
}  // namespace brontel
