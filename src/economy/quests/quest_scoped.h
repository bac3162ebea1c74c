#pragma once

#include "core/observer.h"
#include "playerdata/records/data_object.h"

namespace korvel {

// What UserQuest announces under the scope of a definition's id, and who hears it.
void NotifyQuestScope(int detailId);
void SubscribeToQuestScope(IObserver* observer, int detailId);
void UnsubscribeFromQuestScopes(IObserver* observer);

// The record of a quest or an achievement: its changes are announced by UserQuest under its definition's id.
template <class DetailConfig>
class QuestScoped : public DataObject<DetailConfig> {
 public:
  using DataObject<DetailConfig>::DataObject;

  void Notify() const { NotifyQuestScope(this->DetailId()); }
  // The observer is told at once.
  void Subscibe(IObserver* observer) const { SubscribeToQuestScope(observer, this->DetailId()); }
  // From every scope of UserQuest.
  void Unsubcribe(IObserver* observer) const { UnsubscribeFromQuestScopes(observer); }

  FIELDS(QuestScoped, (DataObject<DetailConfig>))
};

}  // namespace korvel
