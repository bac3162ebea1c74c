#pragma once

#include "core/audio/sound_effect_player.h"
#include "ui/collect/anim_config.h"
#include "ui/collect/collecting_manager.h"

namespace korvel {

// Sits beside a counter and plays the gains that wait for it, for as long as it is enabled.
class CollectHandler : public Component, public IObserver {
 public:
  // Not while a purchase is being processed, nor, unless that is allowed, while popups are queued.
  static bool CanPlayCollect();

  // Takes this handler's requests out of the queue and plays them.
  virtual void PlayAnim();
  void DoPlay(const CollectingManager::Requests& requests);
  void PlayCollect(const CollectRequest& request);
  // At each landing.
  virtual void OnAnimDone(int count, float percent);
  void HandleCollectingEnd() { OnEnd(); }

  void OnNotify(IObservable&, const Scopes&) override { OnQueueUpdated(); }
  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<AnimConfig> animConfig;
  Ref<SoundEffectPlayer> startSfx;
  Ref<SoundEffectPlayer> collectSfx;
  Event<> OnStart;
  Event<int, float> OnProcess;
  // At every landing from the one that brings the share to 1, so more than once when plays overlap.
  Event<> OnEnd;

 protected:
  explicit CollectHandler(CollectType type) : type(type) {}

 private:
  void OnQueueUpdated();

  CollectType type;

  FIELDS(CollectHandler, (Component), animConfig, startSfx, collectSfx)
};

class CollectChestKeyHandler : public CollectHandler {
 public:
  CollectChestKeyHandler() : CollectHandler(CollectType::ChestKey) {}

  FIELDS(CollectChestKeyHandler, (CollectHandler))
};

class CollectItemHandler : public CollectHandler {
 public:
  CollectItemHandler() : CollectHandler(CollectType::Item) {}

  void PlayAnim() override;

  ItemDefinitionId itemType;

  FIELDS(CollectItemHandler, (CollectHandler), itemType)
};

}  // namespace korvel
