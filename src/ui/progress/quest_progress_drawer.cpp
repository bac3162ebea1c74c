/*
 * Queues quests that have progressed and shows them one by one in a drawer. After Init,
 * OnQuestsUpdated filters each update and hands the rest to Open, which queues them and shows the
 * drawer if it is hidden. OnOpen takes the front quest, OnOpenFinished runs the bar to the new
 * value, and OnClose starts the next round a frame later. The queue lives outside the drawer, so
 * quests can join it while one is on show.
 */
#include "ui/progress/quest_progress_drawer.h"

#include <deque>

#include "core/text/composite_format.h"
#include "economy/quests/user_quest.h"

namespace korvel {
namespace {

constexpr std::size_t kCapacity = 10;

const WorldLocal<std::deque<std::shared_ptr<Quest>>> pendingQuests;
const WorldLocal<bool> openInNextFrame;

void OnQuestsUpdated(const SharedList<Quest>& updated) {
  SharedList<Quest> worthShowing = updated;
  std::erase_if(worthShowing, [](const auto& quest) {
    // A last value at or above the requirement means the quest was complete before this update.
    // With 3 required, going from 2 to 3 is shown, from 3 to 4 is not.
    return quest->Claimed() || quest->Detail()->silent || quest->Progress().lastValue >= quest->RequireValue();
  });
  if (!worthShowing.empty()) QuestProgressDrawer::Open(worthShowing);
}

// While the flag is up, Open does not show the drawer, so quests that arrive during the wait just
// join the queue.
Routine OpenInNextFrame() {
  *openInNextFrame = true;
  co_await NextFrame();
  *openInNextFrame = false;
  // The flag must be down before this call, or the drawer would stay hidden.
  QuestProgressDrawer::Open();
}

}  // namespace

void QuestProgressDrawer::Init() { UserQuest::Ins().onQuestUpdated.Add(&OnQuestsUpdated); }

void QuestProgressDrawer::Open(const SharedList<Quest>& quests) {
  // Tested before the insert, so the queue can pass the limit: with 9 waiting, a list of 5 goes in
  // whole and makes 14, and the next list is dropped whole.
  if (pendingQuests->size() >= kCapacity) {
    return LogWarning("PendingQuests reaches capacity ({}). Perhaps game does not config Quest Progress Drawer.",
                      kCapacity);
  }
  pendingQuests->insert(pendingQuests->end(), quests.begin(), quests.end());
  Open();
}

void QuestProgressDrawer::Open() {
  if (pendingQuests->empty()) return;
  const Ref<Drawer> drawer = Drawer::Find(kDrawerName);
  if (!drawer) return LogWarning("{} does not configured!!", kDrawerName);
  if (drawer->IsHidden() && !*openInNextFrame) drawer->Show();
}

void QuestProgressDrawer::OnOpen() {
  BaseDrawer::OnOpen();
  if (pendingQuests->empty()) return GetDrawer().InstantHide();
  // Copied before the pop, which destroys the queue's own pointer.
  const std::shared_ptr<Quest> next = pendingQuests->front();
  pendingQuests->pop_front();
  UpdateUI(next);
}

void QuestProgressDrawer::UpdateUI(std::shared_ptr<Quest> quest) {
  currentQuest = std::move(quest);
  const std::string target = ToText(currentQuest->RequireValue(), "N0");
  if (titleText) {
    titleText->SetTerm(currentQuest->Detail()->displayName);
    titleText->SetParameter("value", target);
  }
  if (descriptionText) {
    descriptionText->SetTerm(currentQuest->Detail()->description);
    descriptionText->SetParameter("value", target);
  }
  progressor->SetMin(0);
  progressor->SetMax(static_cast<float>(currentQuest->RequireValue()));
  // Starts at the value before the update, so that OnOpenFinished has a distance to animate.
  progressor->InstantSetValue(static_cast<float>(currentQuest->Progress().lastValue));
  // The count is capped at the requirement: 4 of 3 reads "3 / 3".
  if (countText)
    countText->SetText(fmt::format("{} / {}", std::min(currentQuest->Progress().value, currentQuest->RequireValue()),
                                   currentQuest->RequireValue()));
}

void QuestProgressDrawer::OnOpenFinished() {
  BaseDrawer::OnOpenFinished();
  progressor->SetValue(static_cast<float>(currentQuest->Progress().value));
}

void QuestProgressDrawer::OnClose() {
  BaseDrawer::OnClose();
  if (!pendingQuests->empty()) OpenInNextFrame();
}

}  // namespace korvel
