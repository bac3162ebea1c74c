// The router's events about the user's way through the game.
#include "engine/data/preferences.h"
#include "facades/tracking/tracking_constants.h"
#include "facades/tracking/tracking_manager.h"

namespace korvel::tracking {
namespace {

using namespace TrackingConstants;

// Both limits are inclusive, since the checks below use <=.
constexpr int kLastReportedDay = 30;
constexpr int kLastReportedMatch = 70;

// Adds one to a stored counter and gives the new value: with 4 stored, it writes and returns 5.
// Every call counts, so it must run once for each thing counted.
int CountUp(std::string_view preference) {
  const int count = Preferences::GetInt(preference) + 1;
  Preferences::SetInt(preference, count);
  return count;
}

// The common way out for all level events. It sets the router's level and mode first, and they
// stay set afterwards: advert revenue and purchases sent later read them through Level() and
// LevelMode(). A level event sent past this helper would leave the money events with the former
// level.
void SendLevelEvent(std::string_view name, int level, const std::string& levelMode, const TrackingPairs& pairs) {
  TrackingManager::SetLevel(level);
  TrackingManager::SetLevelMode(levelMode);
  TrackingManager::SendEvent(name, pairs);
}

// For level_fail and level_restart. The pairs are set out here and not taken from AttemptPairs,
// which would add the level a second time as value.
void SendAttemptEnd(std::string_view name, int level, const std::string& levelMode, int attemptNum,
                    std::optional<int> score) {
  SendLevelEvent(name, level, levelMode,
                 {{kLevel, level}, {kLevelMode, levelMode}, {kAttemptNum, attemptNum}, {kLevelScore, score}});
}

// The pairs of the start, continue and end events. The level goes in twice, so level 12 gives both
// (level,12) and (value,12). What belongs to one event only is appended after the common part.
TrackingPairs AttemptPairs(int level, const std::string& levelMode, int attemptNum, std::optional<int> score,
                           const TrackingPairs& more = {}) {
  TrackingPairs pairs{
      {kLevel, level}, {kValue, level}, {kLevelMode, levelMode}, {kLevelScore, score}, {kAttemptNum, attemptNum}};
  pairs.insert(pairs.end(), more.begin(), more.end());
  return pairs;
}

// Earning and spending share this shape. Only the event's name tells the direction, and the amount
// keeps the sign it came with.
TrackingPairs CurrencyPairs(std::int64_t value, const std::string& currency, const std::string& source,
                            const std::string& sourceContent) {
  return {{kValue, value}, {kVirtualCurrencyName, currency}, {kSource, source}, {kSourceContent, sourceContent}};
}

}  // namespace

void TrackingManager::OnBootStep(int step) { SendEvent(kBootStep, {{kStep, step}}); }

void TrackingManager::OnBootCompleted() { SendEvent(kBootCompleted); }

// Counts calls, not dates, so the caller must call it just once per day. Counts 2 to 30 give an
// event; 1 and 31 are stored but not sent.
void TrackingManager::OnFirstLoginDay() {
  const int day = CountUp("korvelscore_played_day");
  if (day > 1 && day <= kLastReportedDay) SendEvent(kDayPlayed, {{kDay, day}});
}

void TrackingManager::OnAuthSuccess() { SendEvent(kAuthSuccess); }

void TrackingManager::OnAuthRequired() { SendEvent(kAuthRequired); }

void TrackingManager::OnAuthFailed() { SendEvent(kAuthFailed); }

// The view also becomes a default parameter, so later events without a view of their own carry it
// until it is set again.
void TrackingManager::OnEnterView(Text view) {
  SetDefaultEventParameters(kView, view);
  SendEvent(kEnterView, {{kView, view}});
}

void TrackingManager::OnOpenPopup(Text name) { SendEvent(kOpenPopup, {{kPopup, name}}); }

void TrackingManager::OnButtonClick(Text category, Text name) {
  SendEvent(kBtnClick, {{kCategory, category}, {kName, name}});
}

void TrackingManager::OnTutorialBegin(Text trackingId) { SendEvent(kTutorialBegin, {{kTutorialId, trackingId}}); }

void TrackingManager::OnTutorialSkipped(Text trackingId, int step) {
  SendEvent(kTutorialSkip, {{kTutorialId, trackingId}, {kStep, step}});
}

void TrackingManager::OnTutorialCompleted(Text trackingId) {
  SendEvent(kTutorialComplete, {{kTutorialId, trackingId}});
}

void TrackingManager::OnTutorialStepCompleted(Text trackingId, int step) {
  SendEvent(kTutorialStep, {{kTutorialId, trackingId}, {kStep, step}});
}

// The stored count rises even when nothing is sent: match 70 gives the last event, match 71 is
// only counted.
void TrackingManager::OnMatchFinished() {
  const int count = CountUp("korvelscore_match_count");
  if (count <= kLastReportedMatch) SendEvent(kMatchFinished, {{kCount, count}});
}

// The score may be absent; it is then passed on as an empty optional, not as 0.
void TrackingManager::OnLevelStart(int level, Text levelMode, int attemptNum, std::optional<int> score) {
  SendLevelEvent(kLevelStart, level, levelMode, AttemptPairs(level, levelMode, attemptNum, score));
}

void TrackingManager::OnLevelContinue(int level, Text levelMode, int attemptNum, Text itemUsed, Text phase,
                                      std::optional<int> score) {
  SendLevelEvent(kLevelContinue, level, levelMode,
                 AttemptPairs(level, levelMode, attemptNum, score, {{kPhase, phase}, {kItemUsed, itemUsed}}));
}

void TrackingManager::OnLevelEnd(int level, Text levelMode, int attemptNum, int score, bool win, int playTime,
                                 int actionNum, int continueNum, int useItemNum, Text loseCause, int remainTime,
                                 int remainMove, int remainItem, int remainSpace) {
  // Many of the arguments are neighbouring ints, which the compiler cannot tell apart. This table
  // ties each to its key, so a new one must fit both the parameter order and the table.
  const TrackingPairs outcome{{kActionNum, actionNum},     {kContinueNum, continueNum}, {kUseItemNum, useItemNum},
                              {kPlayTime, playTime},       {kRemainItem, remainItem},   {kRemainMove, remainMove},
                              {kRemainSpace, remainSpace}, {kRemainTime, remainTime},   {kWin, win},
                              {kLoseCause, loseCause}};
  SendLevelEvent(kLevelEnd, level, levelMode, AttemptPairs(level, levelMode, attemptNum, score, outcome));
}

void TrackingManager::OnLevelFail(int level, Text levelMode, int attemptNum, std::optional<int> score) {
  SendAttemptEnd(kLevelFail, level, levelMode, attemptNum, score);
}

void TrackingManager::OnLevelRestart(int level, Text levelMode, int attemptNum, std::optional<int> score) {
  SendAttemptEnd(kLevelRestart, level, levelMode, attemptNum, score);
}

void TrackingManager::OnEarnCurrency(std::int64_t value, Text currency, Text source, Text sourceContent) {
  SendEvent(kEarnCurrency, CurrencyPairs(value, currency, source, sourceContent));
}

void TrackingManager::OnSpendCurrency(std::int64_t value, Text currency, Text source, Text sourceContent) {
  SendEvent(kSpendCurrency, CurrencyPairs(value, currency, source, sourceContent));
}

}  // namespace korvel::tracking
