/*
 * Passes the calls of the QuestScoped template on to UserQuest, so that the template's header does
 * not have to include user_quest.h.
 */
#include "economy/quests/quest_scoped.h"

#include "economy/common/scopes.h"
#include "economy/quests/user_quest.h"

namespace korvel {

void NotifyQuestScope(int detailId) { UserQuest::Ins().Notify({IdScope(detailId)}); }

void SubscribeToQuestScope(IObserver* observer, int detailId) {
  UserQuest::Ins().Subscribe(observer, {IdScope(detailId)});
}

void UnsubscribeFromQuestScopes(IObserver* observer) { UserQuest::Ins().Unsubscribe(observer); }

}  // namespace korvel
