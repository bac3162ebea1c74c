#pragma once

#include "monetisation/purchases/widgets/ui_iap_package.h"
#include "ui/lists/ui_list_container.h"

namespace korvel {

// The active offers of one group, as cards below its own node. Author one card there.
class UIIAPPackageGroup : public Component, public IObserver {
 public:
  void OnNotify(IObservable& data, const Scopes& scopes) override;
  virtual void OnPostUpdatePackages() {}

  void OnEnabled() override;
  void OnDisabled() override;

  IAPGroupId groupId;
  Ref<UICountDownTime> refreshTime;
  // Packages for sale first, then free ones, then those that are sold out.
  bool statusSort = false;

 private:
  class UIPackageContainer : public UIListContainer<std::shared_ptr<InStorePackage>, UIIAPPackage> {
   public:
    UIPackageContainer() { replaceTemplate = true; }

   private:
    Template GetTemplate(const std::shared_ptr<InStorePackage>& element, int index) const override;
  };

  void SortCards() const;

  UIPackageContainer container;

  FIELDS(UIIAPPackageGroup, (Component), groupId, refreshTime, statusSort)
};

// The time until a group is drawn anew. Its node is off for a group that never is.
class UIIAPPackageGroupRefreshTime : public Component, public IObserver {
 public:
  void OnNotify(IObservable& data, const Scopes& scopes) override;
  void OnFirstFrame() override;

  IAPGroupId groupId;
  // The first one at or below its node unless this is set.
  Ref<UICountDownTime> refreshTime;

  FIELDS(UIIAPPackageGroupRefreshTime, (Component), groupId, refreshTime)
};

}  // namespace korvel
