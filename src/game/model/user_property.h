/*
 * Ties names to the numeric ids of the game's stats and forwards reads and writes to UserData, so
 * that callers need not handle the ids. The wrappers keep no state of their own. Listeners
 * register under a scope, and AddTimeBySecond notifies the scope of the time that it changed.
 */
#pragma once

#include <string>

#include "playerdata/profile/user_data.h"

namespace brontel {

// The values of the stat IsFirstChangeName.
enum class ChangeNameStatus { FirstLogin, AutoNamed, UserNamed };

// The game's stats and attributes in the user's profile record, by name.
namespace UserProperty {

// The id alone selects the stat, so a changed number would read and write a different one.
inline constexpr int kVip = 153247474;
inline constexpr int kElo = 687523701;
inline constexpr int kLastRank = 1483839177;
inline constexpr int kMatchCounter = 89268309;
inline constexpr int kMilestoneCounter = 558581384;
// Despite the name this is no bool: it holds a ChangeNameStatus as a number, 0 for FirstLogin, 1
// for AutoNamed and 2 for UserNamed. Reordering that enum would change the meaning of stored
// values.
inline constexpr int kIsFirstChangeName = 87363185;
inline constexpr int kIcon = 121802572;
inline constexpr int kPendingTrophies = 205;
inline constexpr int kPendingDiamonds = 206;
inline constexpr int kPendingCardFragments = 207;

inline StatValue Vip() { return UserData::Stat(kVip); }
inline void SetVip(StatValue value) { UserData::SetCheckedStat(kVip, value); }
inline StatValue Elo() { return UserData::Stat(kElo); }
inline void SetElo(StatValue value) { UserData::SetCheckedStat(kElo, value); }
inline StatValue LastRank() { return UserData::Stat(kLastRank); }
inline void SetLastRank(StatValue value) { UserData::SetCheckedStat(kLastRank, value); }
inline StatValue MatchCounter() { return UserData::Stat(kMatchCounter); }
inline void SetMatchCounter(StatValue value) { UserData::SetCheckedStat(kMatchCounter, value); }
inline StatValue MilestoneCounter() { return UserData::Stat(kMilestoneCounter); }
inline void SetMilestoneCounter(StatValue value) { UserData::SetCheckedStat(kMilestoneCounter, value); }
inline StatValue IsFirstChangeName() { return UserData::Stat(kIsFirstChangeName); }
inline void SetIsFirstChangeName(StatValue value) { UserData::SetCheckedStat(kIsFirstChangeName, value); }

Sprite Icon();
void SetIcon(const Sprite& icon);

inline std::string UserId() { return UserData::UserId(); }
inline void SetUserId(const std::string& value) { UserData::SetUserId(value); }
inline std::string Name() { return UserData::UserName(); }
inline void SetName(const std::string& value) { UserData::SetUserName(value); }
inline std::string Language() { return UserData::Language(); }
inline void SetLanguage(const std::string& value) { UserData::SetLanguage(value); }
inline bool Linked() { return UserData::Linked(); }
inline void SetLinked(bool value) { UserData::SetLinked(value); }
// SoundSettings does not read these three; its own switches come from Preferences.
inline bool MusicOn() { return UserData::MusicOn(); }
inline void SetMusicOn(bool value) { UserData::SetMusicOn(value); }
inline bool SfxOn() { return UserData::SfxOn(); }
inline void SetSfxOn(bool value) { UserData::SetSfxOn(value); }
inline bool HapticOn() { return UserData::HapticOn(); }
inline void SetHapticOn(bool value) { UserData::SetHapticOn(value); }
inline int OfflineDay() { return UserData::OfflineDay(); }
inline bool FirstLoginDay() { return UserData::FirstLoginDay(); }

inline void Save() { UserData::Ins().Save(); }
// A stat's scope is its name, or its id as text.
inline void Subscribe(const std::string& scope, const BaseUserData::ScopeHandler& handler, bool notify) {
  // A changed time is announced under its id as text, so a listener for a time with id 12
  // subscribes to "12".
  UserData::Ins().Subscribe(scope, handler, notify);
}
inline void Unsubscribe(const std::string& scope, const BaseUserData::ScopeHandler& handler) {
  UserData::Ins().Unsubscribe(scope, handler);
}

// The user's id is read at the call, not when the task resumes.
Task<> AddTimeBySecond(SynchronizableTime& time, int seconds);

}  // namespace UserProperty
}  // namespace brontel
