#pragma once

#include "engine/audio/sound_entry.h"
#include "game/screens/match/player_plates.h"
#include "ui/screens/base_view.h"

namespace brontel {

// The two sides' names, icons and hearts. Showing this view starts a match.
class UIInMatch : public BaseView {
 public:
  struct SetPlayerHeartEventArgs {
    int playerId = 0;
    int heart = 0;
  };

  void OnShow() override;
  void SetPlayerName(const std::string& name, int index) const { plates.SetPlayerName(name, index); }
  void SetPlayerIcon(int iconId, int index) const { plates.SetPlayerIcon(iconId, index); }
  Task<> SetPlayerHeart(int index, int heart);

  Event<SetPlayerHeartEventArgs> OnSetPlayerHeart;

 private:
  PlayerPlates plates;
  SoundEntry music;

  FIELDS(UIInMatch, (BaseView), plates, music)
};

}  // namespace brontel
