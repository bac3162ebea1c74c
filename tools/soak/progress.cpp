/*
 * Turns the state of the running game into a plain tree that can be kept, compared and corrected.
 * ReadProgress() takes the snapshot, partly from live objects and partly from the form in which
 * records are written. GrantsWatch listens to the reward events and can subtract what they gave,
 * so that a later snapshot can be set against an earlier one. The two Differences functions share
 * one comparison, which accepts a value found in any of several earlier snapshots.
 */
#include "soak/progress.h"

#include <algorithm>
#include <functional>

#include "economy/gatcha/user_gatcha.h"
#include "economy/inventory/item_consumed_reward.h"
#include "economy/progress/user_progress.h"
#include "economy/quests/user_quest.h"
#include "economy/user_tutorial.h"
#include "economy/wallet/currency_consumed_reward.h"
#include "economy/wallet/user_currency.h"
#include "game/model/collection/card_fragment.h"
#include "game/model/config/game_config.h"
#include "game/model/diamonds.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/lobby/iap_event_message.h"
#include "game/model/user_property.h"
#include "playerdata/rewards/reward_consumer.h"

namespace soak {
namespace {

using namespace brontel;

// The marks that keep a reward from being claimed again, wherever in a record they lie.
void AddClaims(const DataTree& tree, const std::string& path, DataTree& claims) {
  if (tree.IsList()) {
    for (const DataTree& item : tree.Items()) AddClaims(item, path, claims);
  } else if (tree.IsMap()) {
    for (const auto& [key, value] : tree.Members()) {
      // Marks that are false or an empty list are left out, so a record without the mark and one
      // with the mark unset give the same claims.
      const bool isSet = value == DataTree(true) || (value.IsList() && !value.Items().empty());
      // The missing first letter lets both "claimed" and "Claimed" match. For {"day":
      // {"isClaimed": true}} the key set here is "day.isClaimed".
      if (isSet && key.find("laimed") != std::string::npos) claims.Set(path + key, value);
      AddClaims(value, path + key + ".", claims);
    }
  }
}

DataTree Saved(const BaseUserData& record) { return ClassOf(record).Write(record); }

DataTree Claims(const BaseUserData& record) {
  // Starts as an empty map, so that a record with nothing claimed still yields a map.
  DataTree claims = DataTree::MakeMap();
  AddClaims(Saved(record), "", claims);
  return claims;
}

}  // namespace

DataTree ReadProgress() {
  const auto game = FindInScene<GameManager>();
  // The null tree tells callers that there is no progress to read yet; the functions below that
  // take a progress test for it with IsMap().
  if (!game || !game->GetInit()) return {};
  // Rewards still pending count as had, as a start counts them in.
  const auto pending = [](int stat) { return UserData::Stat(stat).AsInt(); };
  DataTree currencies;
  for (const auto& currency : UserCurrency::Ins().Currencies()) {
    // Only diamonds have a pending part here. A balance of 120 with 30 pending reads as 150, and
    // still does once the 30 have moved into the balance.
    const double owed = currency->Id() == Diamonds().Id() ? pending(UserProperty::kPendingDiamonds) : 0;
    currencies.Set(std::to_string(currency->Id()), currency->Value() + owed);
  }
  DataTree fragments;
  for (const auto& fragment : CardFragment::FindAll()) fragments.Set(fragment->Name(), fragment->Amount());
  return DataTree::MakeMap({{"user", game->UserId()},
                            {"name", game->UserName()},
                            {"elo", game->UserElo() + pending(UserProperty::kPendingTrophies)},
                            {"pending fragments", pending(UserProperty::kPendingCardFragments)},
                            {"matches", game->MatchCounter()},
                            {"milestones", game->MilestoneCounter()},
                            {"currencies", currencies},
                            {"fragments", fragments},
                            {"troops", ToTree(PlayerData::Ins().ownTroops)},
                            {"deck", ToTree(PlayerData::Ins().battleDeck)},
                            {"tutorials", Saved(UserTutorial::Ins())["tutorialPlayeds"]},
                            {"quests", Claims(UserQuest::Ins())},
                            {"tracks", Claims(UserProgress::Ins())}});
}

DataTree WithFragmentsSummed(DataTree progress) {
  // A null progress stays null. Otherwise the map of cards gives way to one number: 3 of one card
  // and 5 of another become 8. The result can only be compared with a progress that was summed as
  // well.
  if (!progress.IsMap()) return progress;
  std::int64_t total = 0;
  for (const DataTree::Member& fragment : progress["fragments"].Members()) total += fragment.value.AsInt64();
  progress.Set("fragments", total);
  return progress;
}

// Each handler captures `this`, so the object must stay where it is until the destructor has
// removed all four; that is why copying is deleted. The tokens kept here are what Remove() needs
// to find them again.
GrantsWatch::GrantsWatch()
    : onReward(RewardConsumer::onRewardConsumed->Add([this](ConsumedRewards& given) { Add(given); })),
      onPackage(
          RewardConsumer::onIAPPackageConsumed->Add([this](const IAPPackage&, ConsumedRewards& given) { Add(given); })),
      onChest(RewardConsumer::onChestOpened->Add(
          [this](const ChestDetail&, ConsumedRewards& given, const RewardConsumer::OnCompleted&) { Add(given); })),
      onPurchase(IAPEventMessage::OnPurchaseDone->Add([this](const std::string& productId) {
        const auto& extras = GameConfig::Ins()->iapConfig.IAPDataList;
        const auto extra = std::ranges::find(extras, productId, &IAPConfig::IAPData::ProductId);
        // A product that is not in the list adds no fragments.
        if (extra != extras.end()) fragments += extra->CardFragments;
      })) {}

GrantsWatch::~GrantsWatch() {
  RewardConsumer::onRewardConsumed->Remove(onReward);
  RewardConsumer::onIAPPackageConsumed->Remove(onPackage);
  RewardConsumer::onChestOpened->Remove(onChest);
  IAPEventMessage::OnPurchaseDone->Remove(onPurchase);
}

void GrantsWatch::Add(const ConsumedRewards& given) {
  for (const auto& entry : given.list) {
    // The key is the currency's id as text, as in ReadProgress(), so that Before() finds the
    // matching balance. Rewards that are neither a currency nor a card fragment are not counted.
    if (const auto* currency = dynamic_cast<const CurrencyConsumedReward*>(entry.get()))
      currencies[std::to_string(currency->Currency()->Id())] += entry->Amount();
    const auto* item = dynamic_cast<const ItemConsumedReward*>(entry.get());
    if (item && std::dynamic_pointer_cast<CardFragment>(item->Item())) fragments += entry->Amount();
  }
}

DataTree GrantsWatch::Before(DataTree progress) const {
  if (!progress.IsMap()) return progress;
  DataTree balances = progress["currencies"];
  // A balance of 500 after a grant of 200 goes back to 300.
  for (const auto& [id, amount] : currencies) balances.Set(id, balances[id].AsDouble() - amount);
  progress.Set("currencies", balances);
  // The watch knows only how many fragments were given, not of which cards, so the cards are
  // summed before the subtraction: 12 in all with 5 granted gives 7. The argument must therefore
  // still hold its fragments card by card.
  progress = WithFragmentsSummed(progress);
  progress.Set("fragments", progress["fragments"].AsInt64() - fragments);
  return progress;
}

bool HasPendingRewards() {
  const auto game = FindInScene<GameManager>();
  return game && (game->GetBendingDiamonds() || game->GetBendingTrophies() || game->GetBendingCardFragments());
}

bool OwesWheelPrizes() {
  const auto game = FindInScene<GameManager>();
  if (!game || !game->GetInit()) return false;
  const auto wheel = UserGatcha::Ins().Spin();
  // Spin() may be null, and then nothing counts as owed.
  return wheel && !wheel->OwedPrizes().empty();
}

namespace {

bool HasGrownFrom(const DataTree& found, const DataTree& earlier) {
  // Growth is judged only between maps of the same size. {"1": 100, "2": 5} may become {"1": 160,
  // "2": 5}, but not {"1": 160, "2": 4}, as no member may shrink. A fragment count already summed
  // to one number is no map, so it must match exactly.
  if (!found.IsMap() || !earlier.IsMap() || found.Members().size() != earlier.Members().size()) return false;
  return std::ranges::all_of(found.Members(), [&](const DataTree::Member& member) {
    const DataTree& before = earlier[member.key];
    return member.value.IsNumber() && before.IsNumber() && member.value.AsDouble() >= before.AsDouble();
  });
}

std::vector<std::string> DifferencesUnless(const DataTree& found, const std::vector<DataTree>& accepted,
                                           const std::function<bool(const DataTree::Member&)>& mayGrow) {
  std::vector<std::string> lines;
  // Each member is judged on its own, so one may match the first snapshot and another the last. A
  // key that only `accepted` has gives no line.
  for (const DataTree::Member& member : found.Members()) {
    const auto matches = [&](const DataTree& other) {
      return other[member.key] == member.value || (mayGrow(member) && HasGrownFrom(member.value, other[member.key]));
    };
    if (std::ranges::any_of(accepted, matches)) continue;
    // The line quotes just the last snapshot, even though all were tried. `accepted` must not be
    // empty, as back() needs an element.
    lines.push_back(
        fmt::format("{} is {}, and was {}", member.key, ToJson(member.value), ToJson(accepted.back()[member.key])));
  }
  return lines;
}

}  // namespace

std::vector<std::string> Differences(const DataTree& found, const std::vector<DataTree>& accepted) {
  return DifferencesUnless(found, accepted, [](const DataTree::Member&) { return false; });
}

std::vector<std::string> DifferencesBeyondPrizes(const DataTree& found, const std::vector<DataTree>& accepted) {
  // Even for these two keys a loss is still reported; all other members must equal an accepted
  // value.
  return DifferencesUnless(found, accepted, [](const DataTree::Member& member) {
    return member.key == "currencies" || member.key == "fragments";
  });
}

}  // namespace soak
