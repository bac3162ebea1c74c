/*
 * Plays waiting gains when the manager announces one or the popup queue changes, provided
 * CanPlayCollect agrees. PlayAnim takes the requests, DoPlay hands them to animConfig one by one,
 * and each landing comes back through OnAnimDone.
 */
#include "ui/collect/collect_handler.h"

#include "engine/flow/popup.h"

namespace korvel {

bool CollectHandler::CanPlayCollect() {
  const Ref<CollectingManager> manager = CollectingManager::Ins();
  return manager && manager->AllowCollect() && (manager->AllowPopupCollect() || Popups::QueueCount() == 0);
}

void CollectHandler::OnAttached() { animConfig->onAnimDone = {this, &CollectHandler::OnAnimDone}; }

void CollectHandler::OnEnabled() {
  Popups::OnQueueUpdated().Add(this, &CollectHandler::OnQueueUpdated);
  // Subscribing notifies this handler at once, so PlayAnim may run inside this call and needs
  // whatever it reads to be set by then.
  CollectingManager::Ins()->Subcribe(this, type);
}

void CollectHandler::OnDisabled() {
  Popups::OnQueueUpdated().Remove(this, &CollectHandler::OnQueueUpdated);
  if (const Ref<CollectingManager> manager = CollectingManager::Ins()) manager->Unsubcribe(this);
}

void CollectHandler::OnQueueUpdated() {
  if (CanPlayCollect()) PlayAnim();
}

void CollectHandler::PlayAnim() {
  if (const auto requests = CollectingManager::Ins()->Find(type, true)) DoPlay(*requests);
}

void CollectHandler::DoPlay(const CollectingManager::Requests& requests) {
  if (startSfx) startSfx->Play();
  OnStart();
  // Each request restarts the landing count: after requests of 3 and 5 units every landing counts
  // in fifths, so the eighth reports 1.6.
  for (const CollectRequest& request : requests) PlayCollect(request);
}

void CollectHandler::PlayCollect(const CollectRequest& request) {
  // With no units it would leave those still in the air nothing to be counted against.
  if (request.amount <= 0) return;
  // Both looks are set before Collect, which reads them as it spawns.
  animConfig->unitTemplate = request.template_;
  animConfig->icon = request.icon;
  animConfig->Collect(request.amount);
}

void CollectHandler::OnAnimDone(int count, float percent) {
  if (collectSfx) collectSfx->Play();
  OnProcess(count, percent);
  if (percent >= 1) HandleCollectingEnd();
}

void CollectItemHandler::PlayAnim() {
  if (const auto requests = CollectingManager::Ins()->FindItems(itemType, true)) DoPlay(*requests);
}

}  // namespace korvel
