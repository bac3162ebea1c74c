#pragma once

#include <functional>
#include <optional>

#include "core/audio/sound_effect_player.h"
#include "engine/controls/tween_animation.h"
#include "engine/draw/world/particle_system.h"
#include "features/leaderboard/ui_leaderboard_rank_up_list.h"
#include "features/leaderboard/ui_leaderboard_record.h"

namespace korvel {

// Plays the user's climb on a leaderboard whenever it is enabled: the own row floats up past the others and counts
// its rank down. If there was no climb it switches its node off.
class RankUpAnimController : public Component {
 public:
  // With `manualPlay`, starts the climb that is prepared, once.
  void PlayRankUpAnimation();
  const ScorePtr& MyScoreData() const { return myScoreData; }
  bool HaveRankUp() const { return haveRankUp; }

  // For the authored tweens to call.
  void NotifyOnEnded() const;
  void NotifyOnScaleIn() const;
  void NotifyOnScaleOut() const;

  void OnAttached() override;
  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnDisabled() override;

  // The rank that the user saw last, if the caller knows. The client's moves on with every load, seen or not.
  std::optional<int> seenRank;
  Event<> OnStart;
  Event<> OnRankStep;
  Event<> OnEnded;
  // The rows are there, or there is nothing to show.
  Event<> OnReadyDone;

 private:
  struct Climb {
    ScoreList rows;
    int rank = 0;
    // The ranks that it is shown to have gained.
    int diff = 0;
    int myScoreIndex = 0;
    int myLastScoreIndex = 0;
  };

  Task<> Run();
  Task<std::optional<int>> FindLastRank();
  Task<std::optional<Climb>> LoadClimb();
  void Prepare(const Climb& climb);
  void RunPrepared();
  void Start(const Climb& climb);
  Routine SwapRows(Climb climb);
  Routine ScrollRows(Climb climb);
  void Float(int slotFromBottom) const;
  void ShowMyRank(int rank) const;
  float RowPitch() const;

  void NotifyOnStart() const;
  void NotifyOnRankStep() const;
  void EndScroll() const;

  std::string leaderboardId;
  LeaderboardTimespan timeSpan = LeaderboardTimespan::AllTime;
  Ref<UILeaderboardRankUpList> rankUpList;
  // At (0, 0) it covers the list's lowest row.
  Ref<UILeaderboardRecord> myScore;
  Ref<TweenAnimation> myScoreAnimation;
  bool manualPlay = false;
  float startDelay = 1;
  float moveDuration = 1;
  float scrollDuration = 2;
  int maxVisibleRow = 4;
  std::string animationStartKey = "start";
  std::string animationEndKey = "end";
  Ref<SoundEffectPlayer> startSfx;
  Ref<SoundEffectPlayer> rankStepSfx;
  Ref<SoundEffectPlayer> endSfx;
  Ref<SoundEffectPlayer> scrollEndSfx;
  Ref<ParticleSystem> scaleInVfx;
  Ref<ParticleSystem> scaleOutVfx;
  // Pretends a climb from `fakeRank` + `offset` to `fakeRank`.
  bool testModeEnabled = false;
  int fakeRank = 1;
  int offset = 20;
  bool enableLog = true;
  // The rows down to the new rank's.
  int padTop = 3;
  // The fewest rows to load. The climb spans all that are loaded, so it may look longer than it was.
  int minFakeRow = 20;

  ScorePtr myScoreData;
  bool haveRankUp = false;
  // Starts the climb that is prepared.
  std::function<void()> rankUpAnimationCallback;
  Task<> run;

  FIELDS(RankUpAnimController, (Component), leaderboardId, timeSpan, rankUpList, myScore, myScoreAnimation, manualPlay,
         startDelay, moveDuration, scrollDuration, maxVisibleRow, animationStartKey, animationEndKey, startSfx,
         rankStepSfx, endSfx, scrollEndSfx, scaleInVfx, scaleOutVfx, testModeEnabled, fakeRank, offset, enableLog,
         padTop, minFakeRow)
};

}  // namespace korvel
