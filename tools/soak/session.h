#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/driver/driver.h"

namespace soak {

inline const engine::DateTime kFirstLaunch = *engine::DateTime::Parse("2026-01-05T12:00:00");

// One run of the game, with a quiet console. Destroying it without Quit saves nothing.
class Session : public korvel::Driver {
 public:
  Session(const std::filesystem::path& folder, std::uint64_t seed, engine::DateTime start,
          const std::string& profile = "");
  ~Session();

  // Waits for the boot to end, touching nothing unless it is asked to sign in. Throws if it does not end.
  void AwaitLobby();
  // These three play as a person would, and throw, saying what is on the screen, if that leads nowhere.
  void ReachLobby();
  void StartMatch();
  // From any moment of a match to the lobby, with the rewards counted in.
  void FinishMatch();
  // From the lobby to a spin of the wheel, of a series if the wallet holds enough, days later if the boxes' event runs
  // now, and after the matches that open the draws if a young save has not played them. False if the wheel is shut or
  // cannot be paid.
  bool SpinTheWheel();
  // From the lobby to a purchase in the shop, of goods or of a pack through the store's checkout. False if nothing
  // there can be bought.
  bool BuyInShop();
  // From the lobby to a lucky box, days later if the wheel's event runs now, after the matches that open the draws if
  // need be. False if no box can be opened.
  bool OpenABox();

  // From the lobby to a purchase of that currency in the shop, paid with another. False if the wallet cannot pay for
  // any.
  bool BuyInShop(int currencyId);

  bool CanTap(const std::string& controlName) const;
  // The error lines logged since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

 private:
  void PlayUntil(const std::string& goal, const std::function<bool()>& isReached);
  void MoveTowardsLobby();
  // Days away, if the event of the wheel or the boxes is not the one asked for.
  void StayAwayUntil(const std::function<bool()>& isOn);
  // Opens the page of the wheel and the boxes, once matches have opened it and days away have brought the event that
  // isOn waits for.
  bool OpenTheDraws(const std::function<bool()>& isOn);
  // Taps one of the controls on screen whose name isWanted, drawn at random.
  bool TapOneOf(const std::function<bool(const std::string&)>& isWanted);

  engine::RandomSource random;
  std::vector<std::string> errors;
  int moves = 0;
};

// How long the current game has run. Unlike its real time, this leaves absences out.
double SecondsPlayed();

// Replaces `to`. A copy made between two frames of a running game is what a kill would leave.
void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace soak
