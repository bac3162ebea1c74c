/*
 * Plays the player's climb from the rank last seen to the present one. When the list is ready, Run
 * loads the rows between the two ranks, sizes the list and stores a start callback, which runs at
 * once or, with manualPlay, on PlayRankUpAnimation. A short climb swaps rows that are all in view,
 * and a long one scrolls the list; in both, a separate floating row carries the player's score
 * while the list moves behind it. If there is no climb to load, the whole node is switched off.
 */
#include "features/leaderboard/rank_up_anim_controller.h"

#include <cmath>

#include "engine/tween/tweens.h"
#include "features/leaderboard/leaderboard_view_holder.h"
#include "online/leaderboard/leaderboard.h"

namespace korvel {

namespace {

constexpr int kMaxScores = 200;
constexpr int kNone = UILeaderboardRankUpList::kNone;

// The slot counted from the bottom.
int Invert(int visibleRows, int index) { return visibleRows - 1 - index; }

// A copy, for the row may be the cache's.
ScorePtr WithRank(const ScorePtr& row, int rank) {
  const auto copy = std::make_shared<LeaderboardScore>(*row);
  copy->UpdateRank(rank);
  return copy;
}

// Gives kNone when no row holds the rank, which the callers must check before using it as an
// index.
int IndexOfRank(const ScoreList& rows, int rank) {
  const auto found = std::ranges::find(rows, rank, &LeaderboardScore::Rank);
  return found == rows.end() ? kNone : static_cast<int>(found - rows.begin());
}

}  // namespace

void RankUpAnimController::OnAttached() { rankUpList->GetNode().SetActive(false); }

void RankUpAnimController::OnEnabled() {
  rankUpList->SetScrollEnable(true);
  Node& floating = myScore->GetNode();
  // Float does not tie its tween to this component, so one may be left from an earlier showing and
  // would go on moving the row after it is put back.
  tween::Kill(&floating);
  floating.SetActive(false);
  floating.SetAnchoredPosition({});
}

void RankUpAnimController::OnFirstFrame() {
  rankUpList->SetDragEnable(false);
  // Added before the list is switched on, so that its first OnReady is not missed. A later one
  // cancels the run under way and starts afresh.
  rankUpList->OnReady.Add(this, [this] {
    run.Cancel();
    run = Run();
  });
  rankUpList->GetNode().SetActive(true);
}

void RankUpAnimController::OnDisabled() { rankUpAnimationCallback = nullptr; }

Task<> RankUpAnimController::Run() {
  haveRankUp = false;
  rankUpList->SetScores({});
  const std::optional<Climb> climb = co_await LoadClimb();
  if (climb) {
    Prepare(*climb);
  } else {
    GetNode().SetActive(false);
  }
  OnReadyDone();
  // haveRankUp is set only by Prepare, so past this check climb is known to hold a value.
  if (!haveRankUp || climb->myScoreIndex == kNone) co_return;
  // The climb is captured by copy, because the callback may run long after this coroutine has
  // ended.
  rankUpAnimationCallback = [this, prepared = *climb] { Start(prepared); };
  if (!manualPlay) RunPrepared();
}

Task<std::optional<int>> RankUpAnimController::FindLastRank() {
  const int stored = seenRank.value_or(Leaderboard::GetLastRank(leaderboardId, timeSpan));
  if (stored != kNone) co_return stored;
  // A newcomer climbs from the bottom.
  const auto board = co_await Leaderboard::GetLeaderboardAsync(leaderboardId, timeSpan);
  co_return board->Exist() ? std::optional(board->MaxRange()) : std::nullopt;
}

Task<std::optional<RankUpAnimController::Climb>> RankUpAnimController::LoadClimb() {
  std::optional<int> lastRank = co_await FindLastRank();
  if (!lastRank) co_return std::nullopt;
  myScoreData = co_await Leaderboard::LoadMyScore(leaderboardId, timeSpan);
  if (!myScoreData) co_return std::nullopt;
  if (testModeEnabled) {
    // Replaces the rank on a copy, so the test values go through the same path as real ones.
    myScoreData = WithRank(myScoreData, fakeRank);
    lastRank = fakeRank + offset;
  }
  const int rank = myScoreData->Rank();
  // A smaller number is a better rank, so an equal or larger one is no climb.
  if (rank >= *lastRank) co_return std::nullopt;
  if (enableLog) LogInfo("MyScoreData.Rank: {} - lastRank: {}", rank, *lastRank);

  // From rank 30 to 10 with a padTop of 3, this asks for 23 rows starting at 7, and diff below
  // becomes 20, which leads back to 30. The cap shortens a long climb: from 500 to 10 only 200
  // rows are asked for, so diff is at most 197 and the climb is shown from 207. A very short climb
  // is stretched to minFakeRow rows instead.
  const int count = std::min(std::max(*lastRank + padTop - rank, minFakeRow), kMaxScores);
  const ScoreListPtr rows =
      co_await Leaderboard::LoadScores(leaderboardId, timeSpan, std::max(rank - padTop, 0), count);
  if (rows->empty()) co_return std::nullopt;
  const int diff = static_cast<int>(rows->size()) - padTop;
  if (enableLog) LogInfo("diff: {} - lastRank: {}", diff, rank + diff);
  co_return Climb{*rows, rank, diff, IndexOfRank(*rows, rank), IndexOfRank(*rows, rank + diff)};
}

float RankUpAnimController::RowPitch() const { return rankUpList->DefaultItemSize() + rankUpList->spacing; }

void RankUpAnimController::Prepare(const Climb& climb) {
  const int rowCount = static_cast<int>(climb.rows.size());
  Node& list = rankUpList->GetNode();
  // The last row has no gap after it: 5 rows of 100 with a spacing of 10 need 540, not 550.
  list.SetSize(
      {list.Size().x, RowPitch() * static_cast<float>(std::min(rowCount, maxVisibleRow)) - rankUpList->spacing});
  ShowMyRank(climb.rank + climb.diff);
  if (enableLog) LogInfo("myScoreIndex: {} - myLastScoreIndex: {}", climb.myScoreIndex, climb.myLastScoreIndex);
  // Without a row at the old rank there is no place to climb from, and Run stops after
  // OnReadyDone.
  haveRankUp = climb.myLastScoreIndex != kNone;
  rankUpList->HideIndex2 = haveRankUp ? climb.myLastScoreIndex : rowCount - 1;
}

void RankUpAnimController::PlayRankUpAnimation() {
  if (manualPlay) RunPrepared();
}

void RankUpAnimController::RunPrepared() {
  // Emptied before it is called, so a prepared climb plays at most once. It is also used up when
  // the component is inactive.
  const auto start = std::exchange(rankUpAnimationCallback, nullptr);
  if (start && IsActiveAndEnabled()) start();
}

void RankUpAnimController::Start(const Climb& climb) {
  myScore->GetNode().SetActive(true);
  // An old place below the first view cannot be reached by moving visible rows, so the list has to
  // scroll.
  climb.myLastScoreIndex < maxVisibleRow ? SwapRows(climb) : ScrollRows(climb);
}

// Both places are in view: the rows between them step down while the own row rises.
Routine RankUpAnimController::SwapRows(Climb climb) {
  const int from = climb.myLastScoreIndex;
  const int to = climb.myScoreIndex;
  // Rebuilds the board as it was before the climb. With ranks 4, 5, 6, 7 and the player now at 5,
  // the player's row moves to the end and the two it passed are renumbered, giving 4, 5, 6 and the
  // player at 7.
  ScoreList before = climb.rows;
  before.erase(before.begin() + to);
  before.insert(before.begin() + from, myScore->GetLeaderboardScore());
  for (int index = to; index < from; ++index) before[index] = WithRank(before[index], climb.rank + index - to);

  rankUpList->HideIndex1 = kNone;
  rankUpList->SetScrollEnable(false);
  // It stays at its top, from where the slots below are counted.
  rankUpList->SetScores(before);
  const std::vector<RecyclingList::Row> visible = rankUpList->VisibleRows();
  const int visibleCount = static_cast<int>(visible.size());
  // The floating row's offset is counted upwards from the bottom slot: with 5 rows in view, index
  // 4 stands at 0 and index 1 three pitches up.
  myScore->GetNode().SetAnchoredPosition({0, RowPitch() * static_cast<float>(Invert(visibleCount, from))});
  co_await RealSeconds(startDelay);

  for (int index = to; index < from; ++index) {
    Node& row = *visible.at(index).node;
    tween::AnchoredMoveY(row, row.AnchoredPosition().y - RowPitch(), moveDuration).InRealTime().OwnedBy(this);
  }
  Float(Invert(visibleCount, to));
  // The ranks change halfway through the move, as the rows pass each other; the second half of the
  // wait lets the move finish before the end animation.
  co_await RealSeconds(moveDuration / 2);

  for (int index = to; index < from; ++index) {
    LeaderboardViewHolder(*visible[index].node).SetData(WithRank(before[index], before[index]->Rank() + 1));
  }
  NotifyOnRankStep();
  ShowMyRank(climb.rank);
  co_await RealSeconds(moveDuration / 2);
  myScoreAnimation->RestartById(animationEndKey);
}

Routine RankUpAnimController::ScrollRows(Climb climb) {
  // Unlike in SwapRows, the rows already stand in their final order, with the player's new place
  // among them.
  rankUpList->HideIndex1 = climb.myScoreIndex;
  rankUpList->SetScrollEnable(true);
  rankUpList->SetScores(climb.rows);
  // Brings the old place to the end of the view, where the floating row waits at offset 0.
  rankUpList->JumpTo(climb.myLastScoreIndex, {.viewportPoint = 1, .itemPoint = 1});
  co_await RealSeconds(startDelay);

  NotifyOnStart();
  // A turn of the wheel would end the scroll short of the new rank.
  rankUpList->SetScrollEnable(false);
  // Rank and diff are captured by value, as the scroll outlives this coroutine. For a climb from
  // 30 to 10 the number shown is 30 at the start, 20 halfway and 10 at the end. Several frames may
  // round to the same rank, so the step is announced only when the number changes.
  const auto countDown = [this, rank = climb.rank, diff = static_cast<float>(climb.diff)](float progress) {
    const int shown = rank + static_cast<int>(std::nearbyint((1 - progress) * diff));
    if (shown != myScore->GetLeaderboardScore()->Rank()) NotifyOnRankStep();
    ShowMyRank(shown);
    if (progress >= 1) EndScroll();
    return progress < 1;
  };
  rankUpList->SmoothScrollTo(0, scrollDuration, {.viewportPoint = 0.5f, .itemPoint = 0.5f}, countDown);
  // The floating row rises to its final slot while the list scrolls under it. With 5 visible rows
  // and the new place at index 3, that is one slot above the bottom.
  Float(Invert(maxVisibleRow, climb.myScoreIndex));
}

void RankUpAnimController::Float(int slotFromBottom) const {
  tween::AnchoredMoveY(myScore->GetNode(), RowPitch() * static_cast<float>(slotFromBottom), moveDuration).InRealTime();
  myScoreAnimation->RestartById(animationStartKey);
}

// myScoreData keeps the true rank; only the copy on show carries the passing one.
void RankUpAnimController::ShowMyRank(int rank) const { myScore->SetData(WithRank(myScoreData, rank)); }

void RankUpAnimController::NotifyOnStart() const {
  if (startSfx) startSfx->Play();
  OnStart();
}

void RankUpAnimController::NotifyOnRankStep() const {
  if (rankStepSfx) rankStepSfx->Play();
  OnRankStep();
}

void RankUpAnimController::NotifyOnEnded() const {
  if (endSfx) endSfx->Play();
  OnEnded();
}

void RankUpAnimController::NotifyOnScaleIn() const {
  if (scaleInVfx) scaleInVfx->Play();
}

void RankUpAnimController::NotifyOnScaleOut() const {
  if (scaleOutVfx) scaleOutVfx->Play();
}

void RankUpAnimController::EndScroll() const {
  if (scrollEndSfx) scrollEndSfx->Play();
  myScoreAnimation->RestartById(animationEndKey);
}

}  // namespace korvel
