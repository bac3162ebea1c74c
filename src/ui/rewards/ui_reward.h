#pragma once

#include "content/rewards/reward_object.h"
#include "engine/controls/button.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "ui/lists/base_ui_data.h"

namespace korvel {

// One reward of a bundle. Each of its parts is optional.
class UIReward : public BaseUIData<std::shared_ptr<RewardObject>> {
 public:
  const std::shared_ptr<RewardObject>& Reward() const { return reward; }

  void SetData(const std::shared_ptr<RewardObject>& data) override;
  // These two leave the view and the info button as they are.
  virtual void SetData(const std::shared_ptr<CurrencyReward>& currency);
  virtual void SetData(const std::shared_ptr<ItemReward>& item);
  void OnInfoClick();

  void OnAttached() override;

  Ref<Image> icon;
  Ref<Node> templateContainer;
  Ref<Label> nameText;
  Ref<Label> amountText;
  Ref<Button> infoButton;
  // Puts "x" before the amount.
  bool prefixX = false;
  bool nameTextForStatOnly = false;

 private:
  std::string Prefixed(const std::string& amount) const { return prefixX ? "x" + amount : amount; }
  void ShowPlain(std::string name, std::string amount);

  std::shared_ptr<RewardObject> reward;
  // A field, so that a copy of a filled widget knows the view that it was copied with.
  Ref<Node> uiInstance;

  FIELDS(UIReward, (BaseUIData), icon, templateContainer, nameText, amountText, infoButton, prefixX,
         nameTextForStatOnly, uiInstance)
};

}  // namespace korvel
