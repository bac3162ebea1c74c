/*
 * Fills a group's node with one card for each active package and keeps them up to date through
 * UserStore. Each notification sets the list anew, sorts it if asked, calls the hook for
 * subclasses and restarts the countdown. A second component shows only the countdown.
 */
#include "monetisation/purchases/widgets/ui_iap_package_group.h"

#include "core/collections/list_ext.h"
#include "economy/common/scopes.h"
#include "economy/shops/user_store.h"

namespace korvel {
namespace {

// Sorted from high to low: cards with 0, -1 and 1 end up as 1, 0, -1. Free is tested first, so a
// free package gets 0 even when it is out of stock.
int StatusOf(const Ref<UIIAPPackage>& card) {
  const auto& package = card->GetInStorePackage();
  if (package && package->Detail()->free) return 0;
  return package && !package->OutStock() ? 1 : -1;
}

// Also switches `node` off unless the group refreshes.
void ShowRefreshTime(int groupId, Node& node, UICountDownTime& countdown) {
  const auto group = UserStore::Ins().FindGroup(groupId);
  node.SetActive(group && group->Refreshable());
  // The node can only be active here if the group exists, so `group` is not null.
  if (node.IsActive()) countdown.StartWithDuration(static_cast<float>(group->LastSeconds()));
}

}  // namespace

// A package may bring its own card; the others use the default one.
Template UIIAPPackageGroup::UIPackageContainer::GetTemplate(const std::shared_ptr<InStorePackage>& element, int) const {
  const Template& custom = element->Detail()->customTemplate;
  return custom ? custom : DefaultTemplate();
}

void UIIAPPackageGroup::OnEnabled() {
  if (groupId != kNoId) UserStore::Ins().Subscribe(this, {IdScope(groupId)});
}

void UIIAPPackageGroup::OnDisabled() {
  if (groupId != kNoId) UserStore::Ins().Unsubscribe(this);
}

void UIIAPPackageGroup::OnNotify(IObservable&, const Scopes&) {
  container.SetList(&GetNode(), UserStore::Ins().FindActiveInGroup(groupId));
  // The cards must be those of the new list, so sorting comes after SetList.
  if (statusSort) SortCards();
  OnPostUpdatePackages();
  if (refreshTime) ShowRefreshTime(groupId, refreshTime->GetNode(), *refreshTime);
}

void UIIAPPackageGroup::SortCards() const {
  // A copy, so the container's own order stays as it is and only the order of the nodes changes.
  std::vector<Ref<UIIAPPackage>> cards = container.UIList();
  ListExt::SortDesc(cards, StatusOf);
  for (int index = 0; index < std::ssize(cards); ++index) cards[index]->GetNode().SetSiblingIndex(index);
}

void UIIAPPackageGroupRefreshTime::OnFirstFrame() {
  if (!refreshTime) refreshTime = GetNode().GetInChildren<UICountDownTime>();
  // Subscribed once and not dropped in an OnDisabled: OnNotify may switch this very node off and
  // must still be called to switch it on again.
  if (groupId != kNoId) UserStore::Ins().Subscribe(this, {IdScope(groupId)});
}

void UIIAPPackageGroupRefreshTime::OnNotify(IObservable&, const Scopes&) {
  // Needs a countdown, either set or found at or below the node on the first frame.
  ShowRefreshTime(groupId, GetNode(), *refreshTime);
}

}  // namespace korvel
