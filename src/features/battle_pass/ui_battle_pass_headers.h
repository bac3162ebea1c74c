#pragma once

#include "core/observer.h"
#include "engine/draw/label.h"
#include "ui/countdown/ui_count_down_time.h"
#include "ui/progress/ui_progress_bar.h"

namespace korvel {

// The level, its experience and what is missing to the next.
class UIBattlePassProgress : public Component, public IObserver {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnNotify(IObservable& data, const Scopes& scopes) override;

  Ref<Label> levelText;
  // With a term, that has the parameter "progress".
  Ref<Label> requireText;
  Ref<UIProgress> progress;

  FIELDS(UIBattlePassProgress, (Component), levelText, requireText, progress)
};

// The season's number and the time that is left of it.
class UIBattlePassSeason : public Component, public IObserver {
 public:
  void OnFirstFrame() override;
  void OnEnabled() override { Refresh(); }
  void OnNotify(IObservable&, const Scopes&) override { Refresh(); }

  // With a term, that has the parameter "season".
  Ref<Label> seasonText;
  Ref<UICountDownTime> countDownTime;

 private:
  void Refresh();

  FIELDS(UIBattlePassSeason, (Component), seasonText, countDownTime)
};

// Offers the premium pass until it is owned for the season.
class UIBattlePassOffer : public Component, public IObserver {
 public:
  void OnFirstFrame() override;
  void OnNotify(IObservable& data, const Scopes& scopes) override;

  Ref<Node> offerNode;
  Ref<Node> ownedNode;

  FIELDS(UIBattlePassOffer, (Component), offerNode, ownedNode)
};

}  // namespace korvel
