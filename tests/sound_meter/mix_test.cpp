/*
 * Checks the rules that judge the game's mix against sounds built to break them, and checks the
 * meter behind those rules against tones whose loudness can be worked out by hand. Most of the mix
 * tests override a YAML database, look its clips up by name, measure them into figures and hand a
 * list of those figures to the rules, which answer with one message for each breach. The tests
 * match parts of these messages, so the wording is part of what they hold fixed. Overrides need
 * the fixture's world and must come before the clips are measured.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <numbers>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synthesiser.h"
#include "engine/data/assets.h"
#include "engine/world.h"
#include "sound_meter/mix_rules.h"
#include "sound_meter/session.h"

namespace brontel {
namespace {

using engine::AudioClip;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

std::vector<float> Tone(double hz, double seconds, double amplitude) {
  std::vector<float> samples(static_cast<size_t>(seconds * engine::kSampleRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    // The product runs from left to right in double, so `i` is converted before the division and
    // no integer division can flatten the wave.
    samples[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * i / engine::kSampleRate));
  }
  return samples;
}

// Looks a clip up by database and name and measures it. The check is an EXPECT because ASSERT
// needs a function that returns void, so after a missing clip is reported the measuring still goes
// ahead.
SoundFigures Measured(std::string_view database, std::string_view name) {
  const AudioClip clip = AudioClip::Find(database, name);
  EXPECT_TRUE(clip) << database << "/" << name;
  return MeasureSound(clip);
}

class MixTest : public testing::Test {
 protected:
  // Built anew for each test, and before the constructor of a derived fixture runs, so
  // FaultyMixTest can already override assets there.
  engine::World world;
};

// Measures the whole set before judging it, because the rules compare sounds with one another and
// with the music.
TEST_F(MixTest, EverySoundIsHeardOverItsMusicOnAnySpeaker) {
  std::vector<SoundFigures> sounds;
  for (const AudioClip& clip : AudioClip::All()) sounds.push_back(MeasureSound(clip));
  EXPECT_THAT(BreachesOfMix(sounds, AuthoredTiers(), AuthoredWeights()), IsEmpty());
}

TEST_F(MixTest, TheWheelTicksForAsLongAsItSpinsAndSlowsSmoothly) {
  const double spin = engine::Assets::Load("templates/quests/wheel_page")["UISpin"]["rotateDuration"].AsDouble();
  const std::vector<double> ticks = Measured("UI", "WheelTurn").onsets;
  // Stops the test here if there are too few ticks: `back()` needs at least one, and eight ticks
  // give the loop below six pairs of gaps to compare.
  ASSERT_GE(ticks.size(), 8u);
  EXPECT_NEAR(ticks.back(), spin, 0.25);
  // Starts at the third tick, the first that has two gaps behind it.
  for (size_t i = 2; i < ticks.size(); ++i) {
    const double gap = ticks[i] - ticks[i - 1], before = ticks[i - 1] - ticks[i - 2];
    // Each gap may be at most 3% shorter or 35% longer than the one before: after a gap of 0.100 s
    // the next must lie between 0.097 and 0.135 s. The slight shortening leaves room for error in
    // the measured onsets.
    EXPECT_GE(gap, before * 0.97) << "tick " << i;
    EXPECT_LE(gap, before * 1.35) << "tick " << i;
  }
}

class FaultyMixTest : public MixTest {
 protected:
  FaultyMixTest() {
    // Each sound has a flaw of its own: Hiss lies above 9 kHz, Boom and Rumble sit at 60 and 25
    // Hz, Hum fades in and out although it loops, and Whisper and Echo are one quiet wave at two
    // peaks.
    engine::Assets::Override("sounds/Faulty.yaml", R"(
group: ingame-sfx
sounds:
  Hiss: {layers: [{wave: Noise, highPass: 9000, length: 0.3}]}
  Boom: {layers: [{pitch: 60, length: 0.3, decay: 0.3}]}
  Hum: {loop: true, layers: [{wave: Noise, lowPass: 2000, length: 1, attack: 0.2, release: 0.2}]}
  Whisper: {peak: 0.003, layers: [{wave: Triangle, pitch: 600, length: 0.3}]}
  Echo: {peak: 0.004, layers: [{wave: Triangle, pitch: 600, length: 0.3}]}
  Rumble: {layers: [{pitch: 25, length: 0.5, attack: 0.05, release: 0.05}]}
)");
    // The same Whisper in a second database, so that a rule about any two sounds can be told from
    // one that holds only within a database.
    engine::Assets::Override("sounds/Other.yaml", R"(
group: ingame-sfx
sounds:
  Whisper: {peak: 0.003, layers: [{wave: Triangle, pitch: 600, length: 0.3}]}
)");
  }

  // Passes no tiers and leaves the weights at their default, so this fixture's tests are about the
  // rules between effects and music.
  static std::vector<std::string> Breaches(const std::vector<SoundFigures>& sounds) {
    return BreachesOfMix(sounds, {});
  }
};

TEST_F(FaultyMixTest, TheRulesFindWhatAPlayerWouldMiss) {
  // The effects are judged against this music, so it has to be in the list.
  std::vector<SoundFigures> faulty{Measured("Music", "Battle")};
  for (const char* name : {"Hiss", "Boom", "Hum", "Whisper", "Echo", "Rumble"})
    faulty.push_back(Measured("Faulty", name));
  faulty.push_back(Measured("Other", "Whisper"));
  // A copy of Hum that differs only in its name and offset. Hum itself stays in the list, to show
  // that the message comes from the offset and not from the loop.
  SoundFigures offset = Measured("Faulty", "Hum");
  offset.name = "Faulty/Offset";
  offset.offset = -0.0042;
  faulty.push_back(offset);
  const std::vector<std::string> breaches = Breaches(faulty);
  // Only the leading 9 is matched, so a share of 93% or 97% passes alike and a small change to the
  // synthesiser does not break the test.
  EXPECT_THAT(breaches, Contains(AllOf(HasSubstr("Faulty/Rumble at +0 semitones has 9"),
                                       HasSubstr("% of its energy under 40 Hz"))));
  EXPECT_THAT(breaches, Contains(HasSubstr("Faulty/Offset is a loop offset by -0.0042 from 0")));
  EXPECT_THAT(breaches, Not(Contains(HasSubstr("Faulty/Hum is a loop offset"))));
  EXPECT_THAT(breaches, Contains(HasSubstr("Faulty/Hiss at +0 semitones has 9")));
  EXPECT_THAT(breaches, Contains(HasSubstr("Faulty/Boom at +0 semitones loses")));
  // Loud enough on full-range speakers, and only there.
  EXPECT_THAT(breaches, Not(Contains(AllOf(HasSubstr("Faulty/Boom at +0 semitones reaches"),
                                           HasSubstr("LUFS over 400 ms, under Music/Battle at")))));
  EXPECT_THAT(breaches, Contains(AllOf(HasSubstr("Faulty/Boom at +0 semitones reaches"), HasSubstr("small speaker"))));
  EXPECT_THAT(breaches, Contains(HasSubstr("Faulty/Hum dips")));
  EXPECT_THAT(breaches, Contains(AllOf(HasSubstr("Faulty/Whisper at +0 semitones reaches"),
                                       HasSubstr("LUFS over 400 ms, under Music/Battle at"))));
  EXPECT_THAT(breaches, Contains(HasSubstr("Faulty/Whisper and Faulty/Echo have spectrograms that correlate")));
  EXPECT_THAT(breaches, Contains(HasSubstr("Faulty/Whisper and Faulty/Echo play back to back")));
  // Likeness is reported across databases, while playing back to back is reported only for the
  // pair within Faulty.
  EXPECT_THAT(breaches, Contains(HasSubstr("Faulty/Whisper and Other/Whisper have spectrograms")));
  EXPECT_THAT(breaches, Not(Contains(HasSubstr("Faulty/Whisper and Other/Whisper play back to back"))));
}

TEST_F(FaultyMixTest, MusicTooLoudOrMissingIsABreach) {
  const SoundFigures music = Measured("Music", "Battle");
  const SoundFigures whisper = Measured("Faulty", "Whisper"), echo = Measured("Faulty", "Echo");
  // The expected figure comes from the same measurement, so the test does not depend on how loud
  // the shipped music is.
  EXPECT_THAT(
      Breaches({music, whisper, echo}),
      Contains(HasSubstr(fmt::format("Music/Battle is {:.1f} LUFS, less than", music.Middle().full.integrated))));

  // The rule finds the music by its name. Neither list holds Music/Battle, and the renamed copy is
  // not counted among the effects, so both lists give 2.
  SoundFigures renamed = music;
  renamed.name = "Music/Fight";
  for (const auto& sounds : {std::vector{whisper, echo}, std::vector{renamed, whisper, echo}}) {
    EXPECT_THAT(Breaches(sounds), Contains(HasSubstr("Music/Battle is missing, and 2 effects play over it")));
  }
}

// The same chime at four peaks: loudness follows the peak, so each stands a known distance above the tap.
TEST_F(MixTest, TheInterfaceStandsInTiersOfImportance) {
  // Against Tap's peak of 0.1, Murmur stands 20·log10(1.25) = 1.9 dB higher, Pop 2.3 dB and Chime
  // 4.1 dB. Stray is a different wave that no tier below names.
  engine::Assets::Override("sounds/UI.yaml", R"(
group: sfx
sounds:
  Tap: {peak: 0.1, layers: [{pitch: 1300, length: 0.3, decay: 0.3, ring: 1}]}
  Pop: {peak: 0.13, layers: [{pitch: 1300, length: 0.3, decay: 0.3, ring: 1}]}
  Chime: {peak: 0.16, layers: [{pitch: 1300, length: 0.3, decay: 0.3, ring: 1}]}
  Murmur: {peak: 0.125, layers: [{pitch: 1300, length: 0.3, decay: 0.3, ring: 1}]}
  Stray: {peak: 0.1, layers: [{wave: Square, pitch: 300, length: 0.1, lowPass: 2000}]}
)");
  std::map<std::string, SoundFigures> ui;
  for (const char* name : {"Tap", "Pop", "Chime", "Murmur", "Stray"}) ui.emplace(name, Measured("UI", name));
  const auto level = [&](const char* name) { return ui.at(name).Middle().full.loudest100ms; };
  // The tiers below rest on level following peak, so the test ends here if 20·log10(0.16 / 0.1) =
  // 4.08 does not come out.
  ASSERT_NEAR(level("Chime") - level("Tap"), 4.08, 0.05);

  const std::vector<Tier> sound{{.name = "taps", .level = level("Tap"), .sounds = {"UI/Tap"}},
                                {.name = "popups", .level = level("Pop"), .sounds = {"UI/Pop"}},
                                {.name = "rewards", .level = level("Chime"), .sounds = {"UI/Chime"}}};
  // Pop is 2.3 LU over Tap and Chime 1.8 over Pop, which is allowed, while a reward needs 3.0 over
  // a tap and Chime has 4.1. Breaches that do not mention a tier are let through.
  EXPECT_THAT(BreachesOfMix({ui.at("Tap"), ui.at("Pop"), ui.at("Chime")}, sound), Not(Contains(HasSubstr("tier"))));

  // A reward under 3 LU over a tap, a stray sound, a sound named twice and one that is not there.
  const std::vector<Tier> faulty{{.name = "taps", .level = level("Tap"), .sounds = {"UI/Tap"}},
                                 {.name = "popups", .level = level("Pop"), .sounds = {"UI/Pop", "UI/Gone"}},
                                 {.name = "rewards", .level = level("Chime"), .sounds = {"UI/Murmur", "UI/Tap"}}};
  // Chime is left out, and Murmur takes its place among the rewards while the tier keeps Chime's
  // level.
  const std::vector<std::string> breaches =
      BreachesOfMix({ui.at("Tap"), ui.at("Pop"), ui.at("Murmur"), ui.at("Stray")}, faulty);
  EXPECT_THAT(breaches, Contains(HasSubstr(fmt::format("UI/Murmur of the tier rewards is {:.1f} LU over UI/Tap of the "
                                                       "tier taps, less than 3.0",
                                                       level("Murmur") - level("Tap")))));
  // Murmur is quieter than Pop, so this difference is negative, about -0.3.
  EXPECT_THAT(breaches, Contains(HasSubstr(fmt::format("UI/Murmur of the tier rewards is {:.1f} LU over UI/Pop",
                                                       level("Murmur") - level("Pop")))));
  // Murmur's peak of 0.125 against Chime's 0.16 puts it 2.1 LU under the level of its tier, where
  // 1 LU is allowed.
  EXPECT_THAT(breaches,
              Contains(HasSubstr(fmt::format("UI/Murmur is {:.1f} LUFS over 100 ms, more than 1 LU from its tier "
                                             "rewards",
                                             level("Murmur")))));
  EXPECT_THAT(breaches, Contains(HasSubstr("UI/Stray is in no tier")));
  EXPECT_THAT(breaches, Contains(HasSubstr("UI/Tap is in two tiers, taps and rewards")));
  EXPECT_THAT(breaches, Contains(HasSubstr("the tier popups names UI/Gone, which is missing")));
}

// The same chime as a troop's hit and as two taps, 1.6 and 2.5 dB over it: the taps may stand 2 LU over the hits.
TEST_F(MixTest, TapsStayNearTheBattlesImpacts) {
  engine::Assets::Override("sounds/UI.yaml", R"(
group: sfx
sounds:
  Near: {peak: 0.12, layers: [{pitch: 1300, length: 0.3, decay: 0.3, ring: 1}]}
  Loud: {peak: 0.133, layers: [{pitch: 1300, length: 0.3, decay: 0.3, ring: 1}]}
)");
  engine::Assets::Override("sounds/Faulty.yaml", R"(
group: ingame-sfx
sounds:
  Hit: {peak: 0.1, layers: [{pitch: 1300, length: 0.3, decay: 0.3, ring: 1}]}
)");
  std::vector<SoundFigures> sounds{Measured("Faulty", "Hit")};
  for (const char* name : {"Near", "Loud"}) sounds.push_back(Measured("UI", name));
  // The tier takes its level from Loud, at index 2. Near is only 0.9 LU under that, so it stays
  // within the 1 LU that a tier allows.
  const std::vector<Tier> tiers{
      {.name = "taps", .level = sounds[2].Middle().full.loudest100ms, .sounds = {"UI/Near", "UI/Loud"}}};
  const std::vector<std::string> breaches = BreachesOfMix(sounds, tiers);
  // From -25.2 to -22.7 is 2.5 LU, over the limit of 2; Near, at 1.6, stays under it. These
  // figures are written out, so a change to the synthesiser or the meter can move them.
  EXPECT_THAT(breaches,
              Contains(HasSubstr("UI/Loud at +0 semitones (-22.7, -22.7 on a small speaker) is more than 2 LU "
                                 "over the battle's impacts (-25.2, -25.2)")));
  EXPECT_THAT(breaches, Not(Contains(HasSubstr("UI/Near at"))));
}

// The same blow for four troops. The two giants' must stand over the light one's, which weighs under half as much: the
// quieter giant's does not. The middle one, less than twice as heavy as any, may stand anywhere.
TEST_F(MixTest, AHitIsAsHeavyAsItsTroop) {
  std::vector<SoundFigures> hits;
  // Against Light, Giant comes to 20·log10(0.1 / 0.11) = -0.8 dB and Titan to +0.8, and 0.5 is
  // needed. Middle is far louder than both giants, but 8 / 5 and 5 / 3 are both under 2, so it is
  // compared with none.
  for (const auto& [troop, peak] : {std::pair{"Giant", 0.1}, {"Titan", 0.12}, {"Middle", 0.3}, {"Light", 0.11}}) {
    // Each troop gets a database of its own, because the weights are looked up by the part of the
    // name before the slash. Doubled braces are fmt's way to write a single one.
    engine::Assets::Override(fmt::format("sounds/{}.yaml", troop),
                             fmt::format("group: ingame-sfx\nsounds:\n  Hit: {{peak: {}, layers: [{{pitch: 1300, "
                                         "length: 0.3, decay: 0.3, ring: 1}}]}}",
                                         peak));
    hits.push_back(Measured(troop, "Hit"));
  }
  const std::vector<std::string> breaches =
      BreachesOfMix(hits, {}, {{"Giant", 8}, {"Titan", 8}, {"Middle", 5}, {"Light", 3}});
  EXPECT_THAT(breaches,
              Contains("Giant/Hit of a troop weighing 8 is -0.8 LU over Light/Hit of one weighing 3, less than 0.5"));
  EXPECT_THAT(breaches, Not(Contains(AnyOf(HasSubstr("Titan/Hit of a"), HasSubstr("Middle/Hit of a")))));
  // The shipped weights are read as well; the second shows that a weight may be a fraction.
  EXPECT_EQ(AuthoredWeights().at("KINGCLOPS"), 8);
  EXPECT_EQ(AuthoredWeights().at("GOOSE"), 0.8);
}

// Where each sound of a match plays: the cards on the card-selection popup, the troops as the formation shows them, the
// round-end screen and the lost round's sting are heard in the battle alone; the matchmaking, the match's start, a
// battle round's start and the match's end may still be heard over the lobby's music. The troops' own sounds play in
// the battle, the interface's over the lobby, and music over none.
TEST(SoundMeterTest, EachSoundIsMeasuredOverTheMusicItPlaysWith) {
  // Whole vectors are compared, so the order counts too: the battle comes before the lobby.
  const std::vector<std::string> battle{"Music/Battle"}, either{"Music/Battle", "Music/Lobby"};
  for (const char* sound : {"Match/CardDraw", "Match/CardSelect", "Match/CardDisappear", "Match/TroopAppear",
                            "Match/MatchLoadScene", "Match/MatchLoseBattle", "KNIGHT/Hit"})
    EXPECT_EQ(MusicUnder(sound), battle) << sound;
  for (const char* sound : {"Match/MatchMakingRoll", "Match/MatchFound", "Match/MatchStart", "Match/BattleStart",
                            "Match/MatchWin", "Match/MatchLose", "Match/Card"})
    EXPECT_EQ(MusicUnder(sound), either) << sound;
  EXPECT_EQ(MusicUnder("UI/Touch"), std::vector<std::string>{"Music/Lobby"});
  EXPECT_EQ(MusicUnder("Music/Lobby"), std::vector<std::string>{});
}

// A full-scale sine has a mean power of one half, which is -3.01 dB, and near 1 kHz the standard's
// weighting leaves that figure as it is.
TEST(SoundMeterTest, TheLoudnessOfAToneIsWhatTheStandardSays) {
  const Loudness tone = MeasureLoudness(Tone(997, 1, 1));
  EXPECT_NEAR(tone.integrated, -3.01, 0.05);
  EXPECT_NEAR(tone.loudest100ms, tone.integrated, 0.2);
  EXPECT_NEAR(tone.peakDbfs, 0, 0.01);

  std::vector<float> blip = Tone(997, 0.1, 1);
  // Silence fills the blip up to half a second, so that a window of 400 ms fits and holds the 100
  // ms of tone once.
  blip.resize(engine::kSampleRate / 2);
  const Loudness blipLoudness = MeasureLoudness(blip);
  EXPECT_NEAR(blipLoudness.loudest100ms, tone.integrated, 0.5);
  EXPECT_NEAR(blipLoudness.loudest400ms, tone.integrated - 6.02, 0.5);  // A quarter of the energy of the window.
}

// Ten loud seconds and thirty quiet ones. The loud ones are at a quarter of the rate, sampled half way up each slope,
// so that the samples stand 3 dB under the crests between them.
TEST(SoundMeterTest, ASessionIsMeasuredAsTheStandardSays) {
  // The samples fall at 45, 135, 225 and 315 degrees, so each has a size of 0.95 · 0.707 = 0.67
  // while the wave between them reaches 0.95. A plain peak reads -3.5 dB and a true peak about
  // -0.4.
  std::vector<float> session(10 * engine::kSampleRate);
  for (size_t i = 0; i < session.size(); ++i)
    session[i] = static_cast<float>(0.95 * std::sin(std::numbers::pi * (i + 0.5) / 2));
  const std::vector<float> quiet = Tone(997, 30, 0.01);
  session.insert(session.end(), quiet.begin(), quiet.end());
  const SessionFigures figures = MeasureSession(session);
  EXPECT_NEAR(figures.seconds, 40, 0.01);
  // An amplitude of 0.01 is -40 dB, and the sine's own -3.01 makes -43.0. Only the stretch that
  // starts at 10 s is quiet throughout.
  EXPECT_NEAR(figures.quietestStretch, -43.0, 0.3);
  EXPECT_NEAR(figures.quietestAt, 10, 1);
  // The quiet part falls under the standard's gate, so the whole session measures the same as its
  // loud ten seconds alone.
  EXPECT_NEAR(figures.integrated, MeasureLoudness(std::span(session).first(engine::kSampleRate * 10)).integrated, 0.1);
  EXPECT_NEAR(MeasureLoudness(session).peakDbfs, 20 * std::log10(0.95 * std::numbers::sqrt2 / 2), 0.01);
  EXPECT_NEAR(figures.truePeak, 20 * std::log10(0.95), 0.3);

  const std::vector<std::string> breaches = BreachesOfSession(figures);
  EXPECT_THAT(breaches, Contains(HasSubstr(fmt::format("the session is {:.1f} LUFS", figures.integrated))));
  EXPECT_THAT(breaches, Contains(HasSubstr("the 30 s from 10 s are -43.0 LUFS, under -26")));
  EXPECT_THAT(breaches, Contains(HasSubstr(fmt::format("peaks at {:.2f} dBTP", figures.truePeak))));
  EXPECT_THAT(BreachesOfSession({.integrated = -18.5, .quietestStretch = -25, .truePeak = -1.2}), IsEmpty());
}

// A player sets one volume for the whole game, so its lobby is heard near its match.
TEST(SoundMeterTest, ThePartsOfASessionStandWithin3LUOfEachOther) {
  const auto part = [](const char* name, double integrated) {
    return SessionPart{.name = name, .figures = {.integrated = integrated}};
  };
  // Each part is held against the loudest one: the shop is also 3.2 LU under the lobby, but only
  // the match is named. The limit itself passes, as the lobby at -20.0 is exactly 3 under -17.0. A
  // part on its own, or no part, breaches nothing however quiet.
  const struct {
    std::vector<SessionPart> parts;
    std::vector<std::string> breaches;
  } cases[] = {
      {{part("the lobby", -23.5), part("the match", -17.9)},
       {"the lobby is -23.5 LUFS, more than 3 LU under the match at -17.9"}},
      {{part("the lobby", -20.8), part("the match", -17.9)}, {}},
      {{part("the lobby", -18.2), part("the match", -21.3)},
       {"the match is -21.3 LUFS, more than 3 LU under the lobby at -18.2"}},
      {{part("the lobby", -20.0), part("the shop", -23.2), part("the match", -17.0)},
       {"the shop is -23.2 LUFS, more than 3 LU under the match at -17.0"}},
      {{part("the match", -30)}, {}},
      {{}, {}},
  };
  for (const auto& [parts, breaches] : cases) EXPECT_EQ(BreachesOfParts(parts), breaches);
}

TEST(SoundMeterTest, TheSpectrumSplitsWhereASmallSpeakerDoes) {
  // Two tones of equal amplitude far apart in pitch, so each holds half the energy; together they
  // cannot exceed 1.
  std::vector<float> mix = Tone(100, 1, 0.5);
  const std::vector<float> high = Tone(10000, 1, 0.5);
  for (size_t i = 0; i < mix.size(); ++i) mix[i] += high[i];
  // The upper bound lies far beyond any frequency in the samples, so it stands for no bound.
  EXPECT_NEAR(EnergyShare(mix, 8000, 1e9), 0.5, 0.01);
  EXPECT_NEAR(EnergyShare(mix, 0, 150), 0.5, 0.01);
  const std::vector<float> small = WithoutLows(mix, 200);
  EXPECT_NEAR(EnergyShare(small, 0, 150), 0, 0.01);
  // Loudness must match that of the high tone alone, which shows that the cut removes the low tone
  // and leaves the rest as it was.
  EXPECT_NEAR(MeasureLoudness(small).integrated, MeasureLoudness(high).integrated, 0.1);
}

}  // namespace
}  // namespace brontel
