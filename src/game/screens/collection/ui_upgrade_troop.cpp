/*
 * Drives the popup that shows one troop and sells its next level. SetTroop fills every label from
 * a config and a level, and keeps both: the config in the troop's picture container, the level in
 * troopLevel. The price, the stats and the purchase all read them back from there, so SetTroop has
 * to run before any of these. A purchase does not redraw the popup itself: it goes to
 * CollectionManager, whose OnUpgradeTroop event leads through UpdateTroop back into SetTroop.
 * Inventory updates refresh the price alone, and a change of tab closes the popup.
 */
#include "game/screens/collection/ui_upgrade_troop.h"

#include "core/text/composite_format.h"
#include "economy/inventory/user_inventory.h"
#include "economy/wallet/user_currency.h"
#include "engine/draw/canvas_group.h"
#include "engine/input/pointer.h"
#include "engine/tween/tweens.h"
#include "game/model/config/game_config.h"
#include "game/model/diamonds.h"
#include "game/model/lobby/game_manager.h"
#include "game/screens/collection/ui_upgrade_troop_successful.h"
#include "game/screens/collection/upgrade_offer.h"
#include "game/screens/lobby/ui_manager.h"

namespace brontel {

namespace {

// Spent twice in a reveal, once to shrink and once to grow, so a new gain stands at full size
// after two seconds.
constexpr float kGainSeconds = 1;
constexpr float kHopHeight = 30;
constexpr float kHopSeconds = 0.5f;
constexpr double kEquipDelay = 1;
constexpr double kSuccessDelay = 0.5;

// The old gain shrinks away, and the new one springs out.
void RevealGain(Label& text, int gain) {
  // The number is swapped in the callback between the two scalings, when the label has no size, so
  // the change itself is not seen. The callback holds the label by reference, so the label has to
  // outlive the sequence.
  Node& node = text.GetNode();
  // Drops a reveal that is still running, so that its callback cannot write an older gain over
  // this one.
  tween::Kill(&text);
  Tween::Sequence(&text)
      .Append(tween::Scale(node, 0, kGainSeconds).SetEase(Ease::InBack))
      .AppendCallback([&text, gain] { text.SetText(fmt::format("+{}", gain)); })
      .Append(tween::Scale(node, 1, kGainSeconds).SetEase(Ease::OutBack))
      .Join(tween::ShakePosition(node, {2, 2}, kGainSeconds, 2))
      .InRealTime();
}

void HideGain(Label& text) {
  // A finished reveal leaves the label at scale 1, so it has to be completed before the scale is
  // set to 0, not after.
  tween::Complete(&text);
  text.GetNode().SetUniformScale(0);
}

void Hop(Node& node) {
  // Ends a running hop at its resting place before the height is read. Otherwise a second tap at
  // 15 of the 30 units would take that point as the ground, and the label would come to rest 15
  // too high.
  tween::Complete(&node);
  tween::AnchoredMoveY(node, node.AnchoredPosition().y + kHopHeight, kHopSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(2, LoopType::Yoyo);
}

}  // namespace

// The buttons are wired once here, while the listeners on the shared managers come and go with
// OnEnabled and OnDisabled.
void UIUpgradeTroop::OnAttached() {
  BasePopup::OnAttached();
  diamondIcon->sprite = Diamonds().Icon();
  upgradeButton->onClick.Add(this, &UIUpgradeTroop::UpgradeTroop);
  equipButton->onClick.Add(this, &UIUpgradeTroop::EquipTroop);
  closeButton->onClick.Add(this, &UIUpgradeTroop::Hide);
}

void UIUpgradeTroop::OnEnabled() {
  // The gains start from nothing at each opening, so the shrinking half of the first reveal is not
  // seen.
  HideGain(*troopHealthChangeText);
  HideGain(*troopAttackChangeText);
  CollectionManager::Ins()->OnUpgradeTroop.Add(this, &UIUpgradeTroop::UpdateTroop);
  GameManager::Ins()->OnNavigate.Add(this, &UIUpgradeTroop::HandleNavigation);
  // A match's fragments may still be arriving.
  UserInventory::Ins().onItemUpdated.Add(this, &UIUpgradeTroop::ShowPrice);
}

void UIUpgradeTroop::OnDisabled() {
  // Either manager may be gone by the time the popup is disabled, hence the checks.
  if (const auto collection = CollectionManager::Ins()) collection->OnUpgradeTroop.RemoveAllOf(this);
  if (const auto game = GameManager::Ins()) game->OnNavigate.RemoveAllOf(this);
  UserInventory::Ins().onItemUpdated.RemoveAllOf(this);
}

void UIUpgradeTroop::OnHide() {
  BasePopup::OnHide();
  // Undoes the Show of OnShowDone, so that the header comes in anew after the next opening.
  headerView->InstantHide();
}

// Throws rather than returns null, so the callers can use the result unchecked once SetTroop has
// run.
const TroopsConfig::TroopConfig& UIUpgradeTroop::Troop() const {
  if (!troopImageContainer->GetTroop()) throw NullReferenceError("The upgrade popup shows no troop");
  return *troopImageContainer->GetTroop();
}

bool UIUpgradeTroop::IsLevelMax() const { return troopLevel >= GameConfig::Ins()->GetLevelMax(); }

void UIUpgradeTroop::SetTroop(const TroopsConfig::TroopConfig& config, int level) {
  // The picture and the level come first, because IsLevelMax, ShowPrice and ShowStat below read
  // them instead of the parameters.
  troopImageContainer->SetTroop(config);
  troopLevel = level;
  const std::string& nameTerm = GameConfig::Ins()->GetTroopName(config.troopClass);
  troopNameText->SetTerm(nameTerm);
  // The role's term is built from the name's term, so each troop needs a second text under the
  // same key with "_ROLE" added.
  troopRoleText->SetTerm(nameTerm + "_ROLE");
  troopLevelText->SetParameter("level", std::to_string(level));
  troopLevelUpText->SetText(std::to_string(level + 1));
  // The highest level has no next one, so the number set above is hidden together with its arrow.
  troopLevelUpText->GetNode().SetActive(!IsLevelMax());
  troopLevelUpArrowText->SetActive(!IsLevelMax());
  const bool inDeck = CollectionManager::Ins()->IsEquipedTroop(config.troopClass);
  equipButton->SetInteractable(!inDeck);
  if (equipCaption) equipCaption->SetTerm(inDeck ? "TXT_COLLECTION_IN_DECK" : "TXT_COLLECTION_EQUIP");
  ShowPrice();
  ShowStat("Health", *troopHealthText, *troopHealthChangeText);
  ShowStat("Attack", *troopAttackText, *troopAttackChangeText);
}

void UIUpgradeTroop::ShowPrice() const {
  // Worked out afresh at each call, since the fragments may have changed while the troop and its
  // level did not.
  const auto offer = UpgradeOffer::For(Troop().troopClass, troopLevel);
  upgradeButton->SetInteractable(offer.IsAffordable(Diamonds().Value()));
  // The cast drops a fraction of a diamond but cannot contradict the button: a balance of 99.9
  // shows as 99, and both fall short of a price of 100.
  ShowCost(*diamondCostText, static_cast<std::int64_t>(Diamonds().Value()), offer.diamonds);
  ShowCost(*fragmentCostText, offer.fragmentsOwned, offer.fragments);
}

void UIUpgradeTroop::ShowCost(Label& text, std::int64_t owned, int price) const {
  // Grouped like the counters in the header, which show the same diamonds.
  text.SetText(ToText(owned, "N0") + "/" + ToText(std::int64_t{price}, "N0"));
  // At the highest level the price on show is the last one paid, so it never takes the lacking
  // colour, even with 3 owned against 50.
  text.color = owned >= price || IsLevelMax() ? enoughColor : lackingColor;
}

void UIUpgradeTroop::ShowStat(std::string_view stat, Label& valueText, Label& changeText) const {
  // Both stats grow by the troop's one StatLevelUpRate.
  const auto shown = ShownStat::At(troopLevel, Troop().GetFloat(stat), Troop().GetFloat("StatLevelUpRate"));
  valueText.SetText(std::to_string(shown.value));
  changeText.GetNode().SetActive(!IsLevelMax());
  if (!IsLevelMax()) RevealGain(changeText, shown.gain);
}

void UIUpgradeTroop::UpgradeTroop() {
  // Passes the level on show. The new one arrives through the OnUpgradeTroop event.
  CollectionManager::Ins()->UpgradeTroop(Troop(), troopLevel);
  Pointer::ClearSelection();
  Hop(troopHealthText->GetNode());
  Hop(troopAttackText->GetNode());
}

Task<> UIUpgradeTroop::EquipTroop() {
  Hide();
  co_await RealSeconds(kEquipDelay);
  // On another tab, equip mode would begin unseen, and the next tap on the deck would swap a troop unasked.
  if (GameManager::Ins()->GetState() == GameManager::State::COLLECTION) CollectionManager::Ins()->SelectEquipTroop();
}

Task<> UIUpgradeTroop::ShowUpgradeSuccessfulPopup() {
  // Until its next showing, so that a double tap buys one level.
  GetNode().Get<CanvasGroup>()->interactable = false;
  // The troop and the level are read after this wait, so the next popup gets the values that
  // UpdateTroop has set in the meantime.
  co_await RealSeconds(kSuccessDelay);
  Hide();
  UIManager::ShowPopup("UpgradeTroopSuccessful")
      .GetNode()
      .Get<UIUpgradeTroopSuccessful>()
      ->SetTroop(Troop(), troopLevel);
}

}  // namespace brontel
