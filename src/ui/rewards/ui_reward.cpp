/*
 * Fills a reward widget and opens its tooltip on a click. A full RewardObject sets the icon or
 * view, the name, the amount and the info button, while a bare currency or item is first wrapped
 * in a RewardObject and goes through ShowPlain. The last one set is what OnInfoClick shows.
 */
#include "ui/rewards/ui_reward.h"

#include "core/text/string_ext.h"
#include "playerdata/rewards/tooltip.h"
#include "ui/rewards/icon_or_view.h"

namespace korvel {
namespace {

// Asked while data is being set, so a handler that is registered later does not change the button
// until the next SetData.
bool HasTooltip(RewardType type) {
  using namespace Tooltip;
  if (type == RewardType::Currency) return static_cast<bool>(*requestCurrencyTooltip);
  if (type == RewardType::Item) return *requestItemTooltip || *requestRandomItemTooltip;
  // Types without a case of their own count as stats here.
  return type == RewardType::Chest ? static_cast<bool>(*requestChestTooltip) : static_cast<bool>(*requestStatTooltip);
}

}  // namespace

void UIReward::OnAttached() {
  if (infoButton) infoButton->onClick.Add(this, &UIReward::OnInfoClick);
}

void UIReward::OnInfoClick() {
  if (reward) Tooltip::ShowReward(*reward, infoButton ? infoButton->GetNode() : GetNode());
}

void UIReward::SetData(const std::shared_ptr<RewardObject>& data) {
  reward = data;
  ShowIconOrView(icon, reward->Icon(), templateContainer, reward->Template(), uiInstance);
  if (nameText) {
    nameText->GetNode().SetActive(!nameTextForStatOnly || reward->type == RewardType::Stat);
    nameText->SetTerm(reward->DisplayName());
  }
  if (amountText) amountText->SetText(Prefixed(reward->AmountString()));
  if (infoButton && reward->type != RewardType::None) infoButton->SetInteractable(HasTooltip(reward->type));
}

void UIReward::SetData(const std::shared_ptr<CurrencyReward>& currency) {
  reward = std::make_shared<RewardObject>(currency);
  ShowPlain(currency->DisplayName(), currency->AmountString());
}

void UIReward::SetData(const std::shared_ptr<ItemReward>& item) {
  reward = std::make_shared<RewardObject>(item);
  // With prefixX, a probability of 0.5 and an amount of "5" give "x0 ~ x5"; a probability of 1
  // gives "x5".
  const std::string chance = item->probability < 1 ? Prefixed("0 ~ ") : "";
  ShowPlain(StringExt::ToLocalized(item->DisplayName()), chance + Prefixed(item->AmountString()));
}

// Reads the icon from reward, so the caller assigns that first.
void UIReward::ShowPlain(std::string name, std::string amount) {
  if (icon) icon->sprite = reward->Icon();
  if (nameText) nameText->SetTerm(std::move(name));
  if (amountText) amountText->SetText(std::move(amount));
}

}  // namespace korvel
