/*
 * Keeps achievement rows in step with the records they observe. SetData moves the row's
 * subscription to the new record, and a notice from it redraws the whole row. The group makes its
 * rows once, when attached: it copies the first child until there are enough, then fills them and
 * destroys the surplus.
 */
#include "features/quests/ui_achievement.h"

#include <algorithm>

#include "core/text/composite_format.h"
#include "economy/quests/user_achievement.h"

namespace korvel {

void UIAchievement::OnEnabled() {
  if (achievement) achievement->Subscibe(this);
}

void UIAchievement::OnDisabled() {
  if (achievement) achievement->Unsubcribe(this);
}

void UIAchievement::SetData(std::shared_ptr<Achievement> data) {
  // Otherwise the former record would go on redrawing this row.
  if (achievement) achievement->Unsubcribe(this);
  achievement = std::move(data);
  achievement->Subscibe(this);
}

void UIAchievement::Claim() { UserAchievement::Ins().Claim(achievement); }

void UIAchievement::OnNotify(IObservable&, const Scopes&) {
  const auto detail = achievement->Detail();
  titleText->SetTerm(detail->name);
  // Done, however far beyond: "1 / 1", not "4 / 1".
  const std::int64_t required = achievement->Require().value;
  descriptionText->SetTerm(detail->description);
  descriptionText->SetParameter("value", ToText(required, "N0"));
  icon->sprite = detail->icon;
  progress->SetProgress(std::min<std::int64_t>(achievement->Progress(), required), required);
  rewardContainer->SetData(detail->reward);
  if (achievement->Claimed() && claimedText) claimedText->SetTerm("TXT_CLAIMED");
  claimButton->SetInteractable(achievement->CanClaim() && !achievement->Claimed());
}

void UIAchievementGroup::OnAttached() {
  // If the group has achievements there must be at least one child row, since rows.at(0) is the
  // one copied.
  rows = GetNode().GetAllInChildren<UIAchievement>();
  const SharedList<Achievement> achievements = UserAchievement::Ins().FindByGroup(groupId);
  // Copied before it is filled, so that no row inherits the first one's "Claimed".
  while (rows.size() < achievements.size())
    rows.emplace_back(Template(rows.at(0)->GetNode()).Instantiate<UIAchievement>(&GetNode()));
  // With 5 children and 3 achievements, the rows at 3 and 4 go; with 2 children, one copy has been
  // added.
  for (std::size_t index = 0; index < rows.size(); ++index)
    index < achievements.size() ? rows[index]->SetData(achievements[index]) : rows[index]->GetNode().Destroy();
}

}  // namespace korvel
