#pragma once

#include "content/rewards/reward_kinds.h"

namespace korvel {

struct ChestDetail;

// One reward as it was given. The entries for currencies and items hold the player's records, so they are declared
// beside those: CurrencyConsumedReward and ItemConsumedReward.
class ConsumedReward {
 public:
  virtual ~ConsumedReward() = default;
  virtual std::string ToString() const = 0;

  RewardType Type() const { return type; }
  const Sprite& Icon() const { return icon; }
  void SetIcon(Sprite value) { icon = std::move(value); }
  // A view to show in place of the icon, or none.
  const engine::Template& Template() const { return view; }
  void SetTemplate(engine::Template value) { view = std::move(value); }
  int Amount() const { return amount; }
  void SetAmount(int value) { amount = value; }
  void AddAmount(int value) { amount += value; }
  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  bool New() const { return isNew; }
  void SetNew(bool value) { isNew = value; }

 protected:
  ConsumedReward(RewardType type, std::string name, Sprite icon, int amount)
      : type(type), icon(std::move(icon)), amount(amount), name(std::move(name)) {}

 private:
  RewardType type;
  Sprite icon;
  engine::Template view;
  int amount;
  std::string name;
  bool isNew = false;
};

class ChestKeyConsumedReward : public ConsumedReward {
 public:
  ChestKeyConsumedReward(Sprite icon, std::shared_ptr<ChestDetail> chest, int amount);

  const std::shared_ptr<ChestDetail>& Chest() const { return chest; }
  std::string ToString() const override;

 private:
  std::shared_ptr<ChestDetail> chest;
};

// Its Amount is 0: the change is its Value.
class StatConsumedReward : public ConsumedReward {
 public:
  StatConsumedReward(int statId, int value, std::string name, Sprite icon)
      : ConsumedReward(RewardType::Stat, std::move(name), std::move(icon), 0), statId(statId), value(value) {}

  int StatId() const { return statId; }
  int Value() const { return value; }
  std::string ToString() const override;

 private:
  int statId;
  int value;
};

// What one grant gave. The next grant clears the same object, so copy it to keep it.
struct ConsumedRewards {
  bool Contains(RewardType type) const { return !FindAll(type).empty(); }
  SharedList<ConsumedReward> FindAll(RewardType type) const;
  void Clear() { *this = {}; }
  // One line for each entry.
  std::string ToString() const;

  std::string source;          // "iap", "chest" or empty.
  std::string source_content;  // The product id or the chest's name.
  SharedList<ConsumedReward> list;
};

}  // namespace korvel
