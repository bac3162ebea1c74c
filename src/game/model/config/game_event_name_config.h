#pragma once

#include <string>

#include "engine/data/fields.h"

namespace brontel {

// The names of the messages and game events between the game and its screen flow.
struct GameEventNameConfig {
  std::string Play;
  std::string StartMatch;
  std::string WinMatch;
  std::string LoseMatch;
  std::string StartNewRound;
  std::string EndRound;
  std::string ShowTimer;
  std::string HideTimer;
  std::string RoundTransitionStart;
  std::string RoundTransitionEnd;
  std::string AutoSelectCard;
  std::string FoundOpponent;
  std::string FirstTutorial;
  std::string LoadingGame;
  // No event: the id of the leaderboard.
  std::string LeaderBoardName;

  FIELDS(GameEventNameConfig, (), Play, StartMatch, WinMatch, LoseMatch, StartNewRound, EndRound, ShowTimer, HideTimer,
         RoundTransitionStart, RoundTransitionEnd, AutoSelectCard, FoundOpponent, FirstTutorial, LoadingGame,
         LeaderBoardName)
};

}  // namespace brontel
