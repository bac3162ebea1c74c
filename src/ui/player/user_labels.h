#pragma once

#include "content/typed_ids.h"
#include "core/observer.h"
#include "core/prelude.h"
#include "engine/draw/label.h"

namespace korvel {

// A stat of the player between a prefix and a suffix, which may be terms.
class UIUserStat : public Component, public IObserver {
 public:
  virtual void UpdateText(const std::string& value);

  void OnNotify(IObservable& data, const Scopes& scopes) override;
  void OnEnabled() override;
  void OnDisabled() override;

  UserStatId stat;
  std::string prefix;
  std::string suffix;
  Ref<Label> target;

  FIELDS(UIUserStat, (Component), stat, prefix, suffix, target)
};

// An attribute of the player, on up to two labels.
class UIUserAttribute : public Component, public IObserver {
 public:
  void OnNotify(IObservable& data, const Scopes& scopes) override;
  void OnEnabled() override;
  void OnDisabled() override;

  UserAttributeId attribute;
  Ref<Label> target;
  Ref<Label> tmTarget;

  FIELDS(UIUserAttribute, (Component), attribute, target, tmTarget)
};

// The id by which others know the player.
class UIProfileID : public Component, public IObserver {
 public:
  void OnNotify(IObservable& data, const Scopes& scopes) override;
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<Label> profileId;

  FIELDS(UIProfileID, (Component), profileId)
};

// The name of an unlock condition between a prefix and a suffix, which may be terms.
class UIUnlockInfo : public Component {
 public:
  // An unknown id leaves the label empty.
  void SetUnlockId(int conditionId);

  Ref<Label> target;
  std::string prefix;
  std::string suffix;

  FIELDS(UIUnlockInfo, (Component), target, prefix, suffix)
};

}  // namespace korvel
