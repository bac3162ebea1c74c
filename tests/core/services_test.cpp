/*
 * Covers audio and the services of the device: mixer and music fades, sound effects, haptics,
 * asset references, image files and downloads, links, clipboard and version. Audio tests record
 * the name of each clip that starts and compare the list, so a sound that must not start shows up
 * as a missing entry. Network, desktop and haptics go through platform singletons that the tests
 * intercept or read back. Fades and delays advance only as the tests step or run the world.
 */
#include "core/asset_ref_ext.h"
#include "core/audio/audio_hooks.h"
#include "core/audio/haptic_source.h"
#include "core/audio/mixer_volume.h"
#include "core/audio/music_player.h"
#include "core/audio/sound_effect_player.h"
#include "core/classes.h"
#include "core/device/application_ext.h"
#include "core/device/bundle_version.h"
#include "core/device/clipboard.h"
#include "core/device/link_url.h"
#include "core/device/texture_ext.h"
#include "engine/audio/audio.h"
#include "engine/data/assets.h"
#include "platform/device/app_info.h"
#include "platform/http/transport.h"
#include "support/world_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;

class AudioTest : public support::WorldTest {
 protected:
  AudioTest() {
    RegisterCoreClasses();
    // Listens to the audio system as a whole, so clips are recorded whichever player or direct
    // call starts them.
    Audio::OnPlayed().Add([this](const AudioClip& clip) { played.push_back(clip.Name()); });
  }

  static MusicPlayer& Music(std::string name) {
    MusicPlayer& player = Node::Create("Music").AddComponent<MusicPlayer>();
    // The data is set after the component is attached, and callers may still change the delay.
    // This works because a new player starts in the next step and not while it is being attached.
    player.musicData = {.databaseName = "Music", .soundName = std::move(name)};
    return player;
  }

  static SoundEffectPlayer& Effect() {
    SoundEffectPlayer& player = Node::Create("Effect").AddComponent<SoundEffectPlayer>();
    player.soundData = {.databaseName = "UI", .soundName = "Reward"};
    return player;
  }

  std::vector<std::string> played;
};

TEST_F(AudioTest, AMixerFadeTakesOverFromWhereTheLastOneStands) {
  const std::string music = MixerVolume::MusicParam();
  MixerVolume::SetVolume(music, 0);
  MixerVolume::ToMute(music, 0.5f);
  Step(15);
  // A fade runs from 0 to -80 in 30 frames, so 15 frames reach -40. The fade back starts from
  // there and not from -80, which puts it at -20 after another 15.
  EXPECT_NEAR(MixerVolume::GetVolume(music), -40, 0.001f);
  MixerVolume::ToUnmute(music, 0.5f);
  Step(15);
  EXPECT_NEAR(MixerVolume::GetVolume(music), -20, 0.001f);
  // Even without a duration the change waits for the next frame, so the old value can still be
  // read below.
  MixerVolume::ToMute(music, 0);
  EXPECT_NEAR(MixerVolume::GetVolume(music), -20, 0.001f);
  Run(1);
  EXPECT_NEAR(MixerVolume::GetVolume(music), -80, 0.001f);
}

TEST_F(AudioTest, TheTrackNowPlayingIsNotStartedAgain) {
  MusicPlayer& lobby = Music("Lobby");
  // A second player asking for the same track must not start it anew: Lobby is recorded once.
  Music("Lobby");
  Step();
  Music("Battle").delayOnStart = 1;
  // The delay of Battle counts real time. With scaled time stopped it is still silent at 0.9
  // seconds and has started by 1.1.
  GetClock().timeScale = 0;
  Run(0.9);
  EXPECT_THAT(played, ElementsAre("Music/Lobby"));
  Run(0.2);
  lobby.Stop(false);
  lobby.GetNode().SetActive(false);
  // Battle is the current track by now, so Lobby is no longer passed over. A player that has
  // already started once plays as soon as it is switched on, without a step.
  lobby.GetNode().SetActive(true);
  EXPECT_THAT(played, ElementsAre("Music/Lobby", "Music/Battle", "Music/Lobby"));
}

TEST_F(AudioTest, MusicFadesLinearlyAndThenStops) {
  const Voice voice = Audio::Play("Music", "Lobby");
  MusicPlayer::FadeIn(voice, 0.8f, 0.5f);
  Step(15);
  EXPECT_NEAR(voice.Volume(), 0.4f, 0.001f);
  Step(15);
  MusicPlayer::FadeOut(voice, 0.5f);
  Step(15);
  EXPECT_NEAR(voice.Volume(), 0.4f, 0.001f);
  // The remaining half takes 15 frames, and one more lets the voice end and its handle turn empty.
  Step(16);
  EXPECT_FALSE(voice);
}

TEST_F(AudioTest, AnEffectPlayerHasOneVoiceAtATime) {
  SoundEffectPlayer& player = Effect();
  player.Play();
  // The first voice is still sounding, so this call starts nothing. After Stop the player is free
  // again.
  player.Play();
  EXPECT_EQ(played.size(), 1u);
  player.Stop();
  player.Play();
  EXPECT_EQ(played.size(), 2u);
}

TEST_F(AudioTest, TheSharedChannelClearsEvenIfItsPlayerIsGone) {
  SoundEffectPlayer& first = Effect();
  SoundEffectPlayer& second = Effect();
  first.singleChannel = second.singleChannel = true;
  first.Play();
  // The channel stays taken although its player is gone, which blocks the second player. Its
  // release must not depend on the destroyed component, or the channel would remain blocked for
  // good.
  first.GetNode().DestroyNow();
  second.Play();
  EXPECT_EQ(played.size(), 1u);
  Run(0.15);
  second.Play();
  EXPECT_EQ(played.size(), 2u);
}

TEST_F(AudioTest, HapticsKeepTheirDistanceAndObeyTheSwitch) {
  HapticSource& source = Node::Create("Button").AddComponent<HapticSource>();
  const struct {
    double wait;
    bool switchedOn;
    size_t total;
  } presses[] = {{0, false, 0}, {0.1, true, 1}, {0.5, true, 1}, {0.7, true, 2}};
  for (const auto& press : presses) {
    Local<AudioHooks>().hapticOn = [on = press.switchedOn] { return on; };
    GetClock().Skip(press.wait);
    source.Play();
    EXPECT_EQ(platform::Haptics::Ins().played.size(), press.total);
  }
}

using DeviceTest = support::WorldTest;

TEST_F(DeviceTest, AReferenceLoadsOnceAndRetriesAFailure) {
  AssetReference<Template> reference{"Bolt"};
  // The failed load must not stay in the reference, because the same object is used again once the
  // template exists.
  EXPECT_THROW(Await(AssetRefExt::GetOrLoadAsync(reference)), DataError);
  Assets::Override("templates/Bolt.yaml", "{}");
  EXPECT_EQ(Await(AssetRefExt::GetOrLoadAsync(reference)), Template("Bolt"));
  // The result is kept after the first success, so no waiting is needed.
  EXPECT_TRUE(AssetRefExt::GetOrLoadAsync(reference).IsDone());
}

TEST_F(DeviceTest, TexturesGoToFilesAndComeBack) {
  const support::TemporaryFolder folder;
  // Paths are taken inside the data folder despite their leading slash, and the missing "shots"
  // folder is created on writing.
  NewWorld({.dataFolder = folder.Path()});
  const Picture picture(3, 2, {10, 20, 30, 255});
  TextureExt::WriteToFile(picture, "/shots/a.png");
  EXPECT_TRUE(exists(folder.Path() / "shots/a.png"));
  EXPECT_EQ(TextureExt::CreateFromFile("/shots/a.png"), picture);
  EXPECT_ANY_THROW(TextureExt::CreateFromFile("/missing.png"));
  // Replaces the world that uses the folder before the folder is deleted at the end of the test.
  NewWorld();
}

TEST_F(DeviceTest, AFailedDownloadGivesNoTexture) {
  using platform::HttpResult;
  const Picture picture(1, 1, {1, 2, 3, 255});
  // Status and content must both be good: a valid picture sent with 404 is refused just like
  // unreadable bytes sent with 200.
  const std::pair<HttpResult, std::optional<Picture>> cases[] = {
      {HttpResult::Answered(200, picture.EncodePng()), picture},
      {HttpResult::Answered(404, picture.EncodePng()), std::nullopt},
      {HttpResult::Answered(200, "no picture"), std::nullopt},
      {HttpResult::Unanswered("timed out"), std::nullopt}};
  for (const auto& [answer, texture] : cases) {
    // Answers the request in place of the network. The answer is captured by value, so the
    // callback does not depend on the loop variable.
    platform::Transport::Ins().intercept = [answer](const auto&) { return answer; };
    EXPECT_EQ(Await(TextureExt::CreateFromURL("http://127.0.0.1/a.png")), texture);
  }
}

TEST_F(DeviceTest, ReachesTheDesktopAndTheJavaBridge) {
  ApplicationExt::OpenStore("org.example.other");
  ApplicationExt::OpenStoreReview();
  LinkUrl{"https://example.com"}.Open();
  // The links are recorded in the order of the calls. The review call takes no argument and uses
  // the application's own identifier.
  EXPECT_THAT(platform::Desktop::Ins().requestedUrls,
              ElementsAre("market://details?id=org.example.other",
                          fmt::format("market://details?id={}", platform::AppInfo::kPackageId), "https://example.com"));
  Clipboard::Copy("ABC123");
  EXPECT_EQ(Clipboard::Paste(), "ABC123");
  EXPECT_EQ(BundleVersion::Code(), platform::AppInfo::kVersionCode);
  EXPECT_THROW(AndroidUtil::CallJavaStaticMethod("no.Such", "Method"), std::invalid_argument);
}

}  // namespace
}  // namespace korvel
