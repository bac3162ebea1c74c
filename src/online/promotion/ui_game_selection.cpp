#include "online/promotion/ui_game_selection.h"

#include "core/collections/list_ext.h"
#include "online/promotion/igp.h"

namespace korvel {

void UIGameSelection::OnEnabled() {
  if (!IGP::Fetching()) return UpdateUI();
  ShowCards(false);
  IGP::OnFetchDone->Add(this, &UIGameSelection::OnFetchDone);
}

void UIGameSelection::OnDisabled() { IGP::OnFetchDone->Remove(this, &UIGameSelection::OnFetchDone); }

void UIGameSelection::UpdateUI() {
  ShowCards(IGP::HaveGameSelection());
  if (!IGP::HaveGameSelection()) return;
  std::vector<const IGPGameInfo*> games;
  for (const IGPGameInfo& game : IGP::GameSelectionInfos()) games.push_back(&game);
  const IGPGameInfo* first = ListExt::Random(games);
  game1->SetData(*first);
  game2->SetData(*ListExt::Random(games, {first}));
}

void UIGameSelection::OnFetchDone() {
  IGP::OnFetchDone->Remove(this, &UIGameSelection::OnFetchDone);
  UpdateUI();
}

void UIGameSelection::ShowCards(bool shown) {
  game1->GetNode().SetActive(shown);
  game2->GetNode().SetActive(shown);
}

}  // namespace korvel
