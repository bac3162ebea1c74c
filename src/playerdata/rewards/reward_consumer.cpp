/*
 * Grants rewards to the player's records and lists what was given in one shared result. A grant
 * clears that result, then runs the Apply overloads, which change a record first and add an entry
 * after. SaveAndLog picks the records to save from those entries, and only then are listeners
 * told. A listener that starts another grant refills the same result, so the steps must keep this
 * order.
 */
#include "playerdata/rewards/reward_consumer.h"

#include <sstream>

#include "content/catalogues/chest_asset.h"
#include "content/config/global_config.h"
#include "content/definitions/action_definition.h"
#include "content/items/item_asset.h"
#include "core/math_ext.h"
#include "economy/inventory/item_consumed_reward.h"
#include "economy/inventory/user_inventory.h"
#include "economy/shops/user_store.h"
#include "economy/wallet/currency_consumed_reward.h"
#include "economy/wallet/user_currency.h"
#include "playerdata/core_handler.h"
#include "playerdata/profile/user_data.h"

namespace korvel::RewardConsumer {
namespace {

WorldLocal<ConsumedRewards> rewardResult;

ChestConsumeEvent WithIdleListener() {
  ChestConsumeEvent event;
  event.Add([](const ChestDetail&, ConsumedRewards&, const OnCompleted&) {});
  return event;
}

// Multiplies as double, so 2,000,000,000 times 2 reaches Saturate as 4,000,000,000 instead of
// overflowing int on the way.
int Multiplied(int amount, int multiply) { return MathExt::Saturate<int>(static_cast<double>(amount) * multiply); }

// By value, as a listener of the records may redraw the offer that holds the list.
template <class Reward>
void ApplyEach(SharedList<Reward> rewards, int multiply) {
  for (const auto& reward : rewards) Apply(*reward, multiply);
}

void ApplyBundle(RewardDetail bundle, int multiply) {
  ApplyEach(bundle.chests, multiply);
  ApplyEach(bundle.currencies, multiply);
  ApplyEach(bundle.items, multiply);
  ApplyEach(bundle.stats, multiply);
}

// The content is fetched once and its amounts are scaled: with a multiply of 3, a rolled amount of
// 10 gives 30, not three separate rolls.
void ApplyContent(const ChestDetail& chest, int multiply) {
  const auto content = ChestAsset::Ins()->GetActualChestContent(chest);
  ApplyEach(content->currencies, multiply);
  ApplyEach(content->items, multiply);
}

// A chest that needs a key or has company in the bundle goes through Apply instead, which neither
// does the open-chest action nor raises onChestOpened.
bool IsLoneKeylessChest(const RewardDetail& bundle) {
  return bundle.chests.size() == 1 && bundle.Rewards().size() == 1 && !bundle.chests.front()->useKey;
}

void Begin(std::string source, std::string sourceContent) {
  Reset();
  rewardResult->source = std::move(source);
  rewardResult->source_content = std::move(sourceContent);
}

void SaveAndLog(std::string_view scope) {
  const ConsumedRewards& given = *rewardResult;
  if (given.Contains(RewardType::Currency)) UserCurrency::Ins().Save();
  // Chest keys live in the inventory too, so a chest entry also calls for saving it.
  if (given.Contains(RewardType::Item) || given.Contains(RewardType::Chest)) UserInventory::Ins().Save();
  if (given.Contains(RewardType::Stat)) UserData::Ins().Save();
  if (GlobalConfig::VerboseLog()) LogResult(scope);
}

template <class Entry, class... Args>
void Record(Args&&... args) {
  rewardResult->list.push_back(std::make_shared<Entry>(std::forward<Args>(args)...));
}

// Serves both fixed and drawn items. An unknown id is logged before the inventory is touched, and
// leaves no entry.
void GiveItem(int itemId, const std::vector<DistinctStat>& stats, int amount) {
  const auto detail = ItemAsset::Ins()->Find(itemId);
  if (!detail) return LogError("Can not apply Random Item Reward with Item Id {}", itemId);
  const auto item = UserInventory::FindOrCreate(detail, stats);
  item->AddAmount(amount);
  Record<ItemConsumedReward>(item, amount);
}

}  // namespace

const WorldLocal<ChestConsumeEvent> onChestOpened{WithIdleListener()};

ConsumedRewards* ConsumeReward(const RewardDetail& bundle, int multiply) {
  // Returns before Reset, so the result of the previous grant stays readable.
  if (multiply < 1) return nullptr;
  Reset();
  if (IsLoneKeylessChest(bundle)) {
    // OpenChest does its own saving and raises onChestOpened, so onRewardConsumed is not raised on
    // this branch. An unknown chest id leaves the result empty, yet it is still returned.
    if (const auto chest = ChestAsset::Ins()->Find(bundle.chests.front()->contentId)) OpenChest(*chest, multiply, {});
  } else {
    ApplyBundle(bundle, multiply);
    SaveAndLog("Consume Reward");
    (*onRewardConsumed)(*rewardResult);
  }
  return &*rewardResult;
}

ConsumedRewards& ConsumeIAPPackage(const std::string& productId, InStorePackage& package, int multiply) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the grant may replace the package.
  const auto definition = package.Detail();
  Begin("iap", productId);
  ApplyBundle(*package.RewardDetail(), multiply);
  SaveAndLog("Consume IAP Package");
  // The cloud's values win at the next start, so what was paid for must not wait for the tick.
  remotedata::RemoteDataManager::Update();
  (*onIAPPackageConsumed)(*definition, *rewardResult);
  return *rewardResult;
}

ConsumedRewards& OpenChest(const ChestDetail& chest, int multiply, const OnCompleted& onCompleted) {
  // First, as the action may finish a quest whose own grant takes the shared result.
  CoreHandler::DoAction(ActionDefinition::OpenChestAction(chest.id), 1);
  // Clears the shared result only now, after the action, so entries from a grant that the action
  // set off do not mix with the chest's.
  Begin("chest", chest.name);
  ApplyContent(chest, multiply);
  SaveAndLog("Open Chest");
  if (onChestOpened->IsEmpty()) {
    onCompleted(*rewardResult);
  } else {
    (*onChestOpened)(chest, *rewardResult, onCompleted);
  }
  return *rewardResult;
}

ConsumedRewards& OpenChest(const ChestDetail& chest, const OnCompleted& onCompleted) {
  return OpenChest(chest, 1, onCompleted);
}

void ConsumeReward(const ConsumedRewards& recorded) {
  // Walks a copy of the list: `recorded` may be the shared result itself, which a grant started by
  // a record's listener would clear during the loop. The copied pointers also keep the entries
  // alive.
  for (const auto& entry : std::vector(recorded.list)) {
    if (const auto* currency = dynamic_cast<const CurrencyConsumedReward*>(entry.get())) {
      currency->Currency()->AddValue(entry->Amount(), true);
    } else if (const auto* item = dynamic_cast<const ItemConsumedReward*>(entry.get())) {
      item->Item()->AddAmount(entry->Amount());
    } else if (const auto* stat = dynamic_cast<const StatConsumedReward*>(entry.get())) {
      UserData::AddCheckedStat(stat->StatId(), stat->Value());
    }
  }
}

void Reset() { rewardResult->Clear(); }

void LogResult(std::string_view scope) {
  LogInfo("{}", scope);
  // With the added line end, an empty result still logs one blank line, while "a\nb" logs two
  // lines.
  std::istringstream lines(rewardResult->ToString() + '\n');
  for (std::string line; std::getline(lines, line);) LogInfo("\t{}", line);
}

void Apply(const ChestReward& reward, int multiply) {
  const auto chest = ChestAsset::Ins()->Find(reward.contentId);
  if (!chest) return LogError("Can not apply Chest Reward with id {}", reward.contentId);
  // The reward's amount is a number of keys, so it is rolled only when a key is given; otherwise
  // the content is granted at once.
  if (!reward.useKey) return ApplyContent(*chest, multiply);
  const int amount = Multiplied(reward.amount.RandomInt(), multiply);
  UserInventory::FindOrCreateChestKey(chest->id)->AddAmount(amount);
  Record<ChestKeyConsumedReward>(reward.Icon(), chest, amount);
}

void Apply(const CurrencyReward& reward, int multiply) {
  const auto currency = UserCurrency::Get(reward.contentId);
  if (!currency) return LogError("Can not apply Currency Reward with id {}", reward.contentId);
  const int amount = Multiplied(reward.amount.RandomInt(), multiply);
  currency->AddValue(amount, false);
  Record<CurrencyConsumedReward>(reward.Icon(), currency, amount);
}

void Apply(const ItemReward& reward, int multiply) {
  // When this says no, the reward ends without an entry or a log line, as that is a normal outcome
  // and not an error.
  if (!reward.RandomAbilityAdd()) return;
  const int amount = Multiplied(reward.amount.RandomInt(), multiply);
  if (reward.type != ItemRewardType::Random) return GiveItem(reward.contentId, reward.stats, amount);
  // For a random reward contentId names a table, not an item. One draw takes the whole amount: an
  // amount of 2 with a multiply of 3 gives six of the same item, with the stats of the drawn
  // entry.
  const auto drawn = ItemAsset::Ins()->DrawFrom(reward.contentId);
  if (!drawn) return LogError("Can not apply Random Item Reward with table id {}", reward.contentId);
  GiveItem(drawn->contentId, drawn->stats, amount);
}

void Apply(const StatReward& reward, int multiply) {
  const int value = Multiplied(reward.value, multiply);
  // With a value of 5 and a multiply of 2, Override sets the stat to 10, while the other case adds
  // 10 to it. A refused change gets no entry, so it does not cause a save.
  const bool applied = reward.applyType == ApplyType::Override ? UserData::SetStat(reward.contentId, value)
                                                               : UserData::AddStat(reward.contentId, value);
  if (!applied) return LogError("Can not apply Stat Reward with id {}", reward.contentId);
  Record<StatConsumedReward>(reward.contentId, value, reward.displayName, reward.icon);
}

}  // namespace korvel::RewardConsumer
