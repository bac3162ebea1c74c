#pragma once

#include "content/base/base_data.h"
#include "engine/controls/progressor.h"
#include "engine/draw/label.h"
#include "ui/screens/base_drawer.h"

namespace korvel {

class Quest;

// Slides in for each quest that has made progress, one at a time.
class QuestProgressDrawer : public BaseDrawer {
 public:
  static constexpr std::string_view kDrawerName = "QuestProgress";

  // Starts listening to the player's quests.
  static void Init();
  static void Open(const SharedList<Quest>& quests);
  // Shows the next pending quest, if the drawer is closed.
  static void Open();

  void OnOpen() override;
  void OnOpenFinished() override;
  void OnClose() override;
  virtual void UpdateUI(std::shared_ptr<Quest> quest);

  Ref<Label> titleText;
  Ref<Label> descriptionText;
  Ref<Progressor> progressor;
  // "1 / 3": the count that the progress has reached, from the moment the drawer comes, while the bar runs up to it.
  Ref<Label> countText;

 private:
  std::shared_ptr<Quest> currentQuest;

  FIELDS(QuestProgressDrawer, (BaseDrawer), titleText, descriptionText, progressor, countText)
};

}  // namespace korvel
