/*
 * Sets a feature's node, lock and buttons from its unlocked state when the user data notifies
 * under the name in the feature's config.
 */
#include "ui/player/ui_feature_info.h"

#include "content/definitions/feature_config.h"
#include "playerdata/profile/user_data.h"

namespace korvel {

void UIFeatureInfo::OnEnabled() {
  const Feature* feature = UserData::Ins().FindFeature(featureId);
  // The config's name is the scope to listen under, so a feature without a config is not
  // subscribed.
  if (feature && feature->Config()) UserData::Ins().Subscribe(this, {feature->Config()->name});
}

void UIFeatureInfo::OnDisabled() { UserData::Ins().Unsubscribe(this); }

void UIFeatureInfo::OnFeatureUpdated() {
  const Feature* feature = UserData::Ins().FindFeature(featureId);
  if (!feature) return;
  // With `hideOnLocked` off, the node stays visible and the lock and the disabled buttons show the
  // state.
  uiNode->SetActive(feature->Unlocked() || !hideOnLocked);
  if (lockNode) lockNode->SetActive(feature->Locked());
  for (const Ref<Button>& button : buttons) button->SetInteractable(feature->Unlocked());
  if (lockDescriptionText) lockDescriptionText->SetTerm(feature->Config()->description);
}

}  // namespace korvel
