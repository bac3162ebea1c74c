/*
 * Paints what a grant gave, each entry with its name, amount, icon and, where there is a template,
 * a copy of its view. The list component keeps the whole result and passes its entries to the
 * container.
 */
#include "ui/rewards/ui_consumed_rewards.h"

#include "core/text/number_ext.h"
#include "ui/rewards/icon_or_view.h"

namespace korvel {

void UIConsumedReward::SetData(const std::shared_ptr<ConsumedReward>& data) {
  constexpr int kDigits = 6;
  rewardResult = data;
  // A stat's entry has no amount, only a value.
  const auto* stat = dynamic_cast<const StatConsumedReward*>(data.get());
  const auto amount = stat ? stat->Value() : data->Amount();
  if (nameText) {
    nameText->SetTerm(data->Name());
    // The name's term gets the amount unshortened, unlike the amount label.
    nameText->SetParameter("count", ToText(amount));
  }
  if (amountText) amountText->SetText("x" + NumberExt::ToShortString(amount, kDigits));
  if (icon) icon->sprite = data->Icon();
  if (!templateContainer) return;
  // Removes every child, not just the last copy, so nothing authored inside the container survives
  // the first call.
  for (const Ref<Node>& child : templateContainer->Children()) child->DestroyNow();
  if (data->Template()) rewardInstance = PlaceView(data->Template(), *templateContainer);
}

void UIConsumedRewards::SetData(const ConsumedRewards& results) {
  rewardResults = results;
  listContainer.SetList(&GetNode(), results.list);
}

}  // namespace korvel
