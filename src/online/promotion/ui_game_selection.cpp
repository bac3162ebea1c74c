#include "online/promotion/ui_game_selection.h"

#include "core/collections/list_ext.h"
#include "online/promotion/igp.h"

namespace korvel {
namespace {

IGPGameSelection DrawTwoGames() {
  std::vector<const IGPGameInfo*> games;
  for (const IGPGameInfo& game : IGP::GameSelectionInfos()) games.push_back(&game);
  const IGPGameInfo* first = ListExt::Random(games);
  return {*first, *ListExt::Random(games, {first})};
}

}  // namespace

void UIGameSelection::OnEnabled() {
  if (!IGP::Fetching()) return UpdateUI();
  ShowCards(false);
  IGP::OnFetchDone->Add(this, &UIGameSelection::OnFetchDone);
}

void UIGameSelection::OnDisabled() { IGP::OnFetchDone->Remove(this, &UIGameSelection::OnFetchDone); }

void UIGameSelection::UpdateUI() {
  ShowCards(IGP::HaveGameSelection());
  if (!IGP::HaveGameSelection()) return;
  const IGPGameSelection selection = DrawTwoGames();
  game1->SetData(selection.Game1);
  game2->SetData(selection.Game2);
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
