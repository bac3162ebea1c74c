/*
 * Declares an entry for one unlocked thing and the component that lists such entries under its own
 * node. The component hands the details to its list container, which is typed to fill entries of
 * this kind.
 */
#pragma once

#include "content/progress/unlock_content_asset.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "ui/lists/ui_list_container.h"

namespace korvel {

// One thing that a milestone unlocks.
class UIUnlockContent : public BaseUIData<std::shared_ptr<UnlockContentDetail>> {
 public:
  void SetData(const std::shared_ptr<UnlockContentDetail>& detail) override;

  Ref<Label> nameText;
  Ref<Image> icon;
  // Without it the entry falls back to the icon, even if the detail has a template.
  Ref<Node> templateContainer;

 private:
  // The copy last placed in `templateContainer`, kept so that the next one can replace it.
  Ref<Node> uiInstance;

  FIELDS(UIUnlockContent, (BaseUIData), nameText, icon, templateContainer, uiInstance)
};

// All that a milestone unlocks, below its own node.
class UIUnlockContents : public Component {
 public:
  // Hidden ones too.
  std::vector<Ref<UIUnlockContent>> UnlockContents() const {
    // Searched anew at each call, so a result kept across SetData may be out of date.
    return GetNode().GetAllInChildren<UIUnlockContent>(Inactive::Include);
  }
  void SetData(const SharedList<UnlockContentDetail>& contents) { listContainer.SetList(&GetNode(), contents); }

 private:
  UIListContainer<std::shared_ptr<UnlockContentDetail>, UIUnlockContent> listContainer;

  FIELDS(UIUnlockContents, (Component), listContainer)
};

}  // namespace korvel
