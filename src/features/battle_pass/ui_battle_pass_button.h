#pragma once

#include "core/audio/sound_effect_player.h"
#include "core/observer.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/tween/tween.h"
#include "ui/collect/collect_stat_handler.h"
#include "ui/progress/ui_progress_bar.h"

namespace korvel {

// The way into the battle pass. Its experience bar holds its old values until the tokens have flown in.
class UIBattlePassButton : public Component, public IObserver {
 public:
  void DisplayLastValue();
  // Fills the bar from the values last shown to the record's, level by level.
  void PlayAnim();

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override { Settle(); }
  void OnNotify(IObservable& data, const Scopes& scopes) override;

  Ref<Label> levelText;
  Ref<UIProgress> progress;
  Ref<Image> icon;
  Ref<Node> highlightNode;
  // These two are optional.
  Ref<SoundEffectPlayer> animSfx;
  Ref<CollectStatHandler> tokenCollect;

 private:
  void AnimateLevel(int level, int from, int require);
  // Takes the record's values as the ones last shown.
  void Settle();

  Tween fill;
  bool playingAnim = false;
  int lastEXP = -1;
  int lastLevel = -1;
  int lastRequire = -1;

  FIELDS(UIBattlePassButton, (Component), levelText, progress, icon, highlightNode, animSfx, tokenCollect)
};

}  // namespace korvel
