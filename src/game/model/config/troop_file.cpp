// Reads the files in assets/GameAssets/troops/.

#include "game/model/config/troops_config.h"

namespace brontel {
namespace {

using TroopConfig = TroopsConfig::TroopConfig;

// An entry with a list in place of a value stands for one entry with each of the values.
void AppendCombinations(const DataTree& entry, DataTree::List& entries) {
  const auto& members = entry.Members();
  // Only the first list is opened here; the recursion opens the rest. {a: [1, 2], b: [3, 4]}
  // becomes four entries, with a and b as 1 3, 1 4, 2 3 and 2 4. An empty list leaves no entry at
  // all.
  const auto listed = std::ranges::find_if(members, [](const auto& member) { return member.value.IsList(); });
  if (listed == members.end()) return entries.push_back(entry);
  for (const DataTree& value : listed->value.Items()) {
    DataTree one = entry;
    one.Set(listed->key, value);
    AppendCombinations(one, entries);
  }
}

// One template in place of the pair stands for that template with `side` 0 and 1.
DataTree ForBothSides(const DataTree& variant) {
  DataTree pair = DataTree::MakeList();
  for (const int side : {0, 1}) {
    // Works on a copy, so the template's other arguments stay and only `side` differs within the
    // pair.
    DataTree arguments = variant["with"];
    arguments.Set("side", side);
    pair.Push(variant).Set("with", std::move(arguments));
  }
  return pair;
}

DataTree WithoutShorthands(DataTree tree) {
  for (const char* key : {"cardsOfTroopConfig", "soundConfig", "animConfig"}) {
    DataTree::List entries;
    for (const DataTree& entry : tree[key].Items()) AppendCombinations(entry, entries);
    tree.Set(key, DataTree::MakeList(std::move(entries)));
  }
  // Comes after the expansion, so that each card made from a list gets the class too. The loop
  // above has set this key, so Find has something to give.
  for (DataTree& card : tree.Find("cardsOfTroopConfig")->Items()) card.Set("troopClass", tree["troopClass"]);
  if (DataTree* levels = tree.Find("upgradeConfig")) {
    for (DataTree& level : levels->Items()) {
      // A map is one template for both sides; anything else, such as a written-out pair, stays as
      // it is.
      if (level["templates"].IsMap()) level.Set("templates", ForBothSides(level["templates"]));
    }
  }
  return tree;
}

// Only the keys of `known` matter, not its values. Without this, a misspelt key would go unnoticed
// and the real one would read as 0.
void CheckKeys(const DataTree& given, const NamedValues& known) {
  for (const auto& [key, value] : given.Members()) {
    if (!known.Has(key)) value.Fail(fmt::format("'{}' means nothing here", key));
  }
}

void CheckKind(const DataTree& entry, const std::string& kind, const std::vector<std::string>& ofItsType) {
  if (std::ranges::count(ofItsType, kind) == 0) entry.Fail(fmt::format("{} is not of the type given", kind));
}

void CheckAttributes(const DataTree& entry, const NamedValues& known, const TroopConfig& troop) {
  CheckKeys(entry["attr"], known);
  const DataTree* start = entry["attr"].Find("ProjectilesStart");
  // A pair takes two places, so a start of 2 needs at least 4 templates. A negative start is let
  // through.
  if (start && start->AsInt() + 2 > std::ssize(troop.projectileTemplates) && start->AsInt() >= 0) {
    start->Fail("there is no pair of projectile templates at this place");
  }
}

void CheckStats(const DataTree& tree) {
  // The default stats double as the list of permitted names, so a new stat has to be added there
  // before a file may use it.
  NamedValues known = TroopConfig().stats;
  known.push_back({"AttackRangeOffset"});
  CheckKeys(tree["stats"], known);
  for (const DataTree& level : tree["upgradeConfig"].Items()) CheckKeys(level["ratios"], known);
  for (const auto& [key, value] : tree["stats"].Members()) {
    // The negated comparison also refuses NaN, which is never above 0.
    if (key != "AttackRangeOffset" && !(value.AsFloat() > 0)) value.Fail(fmt::format("{} must be above 0", key));
  }
}

void CheckCard(const DataTree& tree, const CardConfig& card, const TroopConfig& troop) {
  // These two types need the next level as well: with 3 levels, such a card passes at level 2 and
  // fails at level 3.
  const bool promotes = card.type == CardConfig::CardType::UPGRADE || card.type == CardConfig::CardType::MERGE;
  if (card.troopLevel < 1 || card.troopLevel + (promotes ? 1 : 0) > std::ssize(troop.upgradeConfig)) {
    tree.Fail("this card needs a level that the troop does not have");
  }
  const auto isAlike = [&card](const CardConfig& other) {
    return other.type == card.type && other.troopLevel == card.troopLevel;
  };
  // The card itself is in the list and counts once, so 2 means a duplicate.
  if (std::ranges::count_if(troop.cardsOfTroopConfig, isAlike) > 1) {
    tree.Fail("a recorded match could not tell this card from another of its type and level");
  }
}

void Check(const DataTree& tree, const TroopConfig& troop) {
  CheckStats(tree);
  // Entries and records are paired by position, here and below, so the tree must be the expanded
  // one that the records were read from.
  for (std::size_t i = 0; const DataTree& entry : tree["cardsOfTroopConfig"].Items()) {
    CheckCard(entry, troop.cardsOfTroopConfig[i++], troop);
  }
  for (std::size_t i = 0; const DataTree& entry : tree["attackConfig"].Items()) {
    const auto& attack = troop.attackConfig[i++];
    CheckKind(entry, EnumName(attack.attack), TroopsConfig::GetAttackString(attack.attackType));
    CheckAttributes(entry, TroopsConfig::GenerateAttributesForAttack(attack.attack), troop);
  }
  for (std::size_t i = 0; const DataTree& entry : tree["abilityConfig"].Items()) {
    const auto& ability = troop.abilityConfig[i++];
    CheckKind(entry, EnumName(ability.ability), TroopsConfig::GetAbilityString(ability.abilityType));
    CheckAttributes(entry, TroopsConfig::GenerateAttributesForAbility(ability.ability), troop);
  }
}

}  // namespace
}  // namespace brontel

namespace engine {

void Codec<brontel::TroopConfig>::Read(const DataTree& tree, brontel::TroopConfig& troop, const ReadContext& context) {
  // Reading and checking share this expanded tree. The check needs the filled record, so `troop`
  // has already been overwritten when it runs.
  const DataTree whole = brontel::WithoutShorthands(tree);
  detail::FieldsOf<brontel::TroopConfig>().Read(whole, &troop, context);
  brontel::Check(whole, troop);
}

DataTree Codec<brontel::TroopConfig>::Write(const brontel::TroopConfig& troop) {
  // Writes the expanded form; the shorthands are not restored.
  return detail::FieldsOf<brontel::TroopConfig>().Write(&troop);
}

}  // namespace engine
