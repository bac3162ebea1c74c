/*
 * Ties an integer id at compile time to the place where its entries are authored. An IdCatalogue
 * constant names that place and makes each alias a type of its own; a Fields struct says which ids
 * are held together, and a member pointer picks the one that acts as the int. On reading, the
 * Codec hands the authored value to Resolve() and assigns the resulting int. On writing, it stores
 * that int alone.
 */
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/data/codec.h"

// Ids that say which catalogue they belong to, for the authored fields of components. In code they turn into an int
// and back by themselves, and -1 is none. A file gives the entry's name (`currencyId: Diamond`) or its number, and
// one that the catalogue lacks is a mistake.
namespace korvel {

// Where the entries of one kind are authored.
struct IdCatalogue {
  // Gives kNoId for null and the entry's id for a name. A name, or a checked number, that matches
  // no entry ends in Fail().
  int Resolve(const engine::DataTree& nameOrNumber) const;

  // The file's name under GameAssets, without its extension.
  std::string_view asset;
  std::string_view list;
  // The key of a list nested inside `list`; empty when the entries are in `list` itself.
  std::string_view innerList;
};

namespace catalogues {

// These are template arguments by reference, so it is the object, not its strings, that tells
// types apart. `inline` makes each one a single object across the program; without it, an alias
// would be a different type in every translation unit.
inline constexpr IdCatalogue kCurrencies{"GameDefinitionAsset", "currencies"};
inline constexpr IdCatalogue kActions{"GameDefinitionAsset", "actions"};
inline constexpr IdCatalogue kLocations{"GameDefinitionAsset", "locations"};
inline constexpr IdCatalogue kEvents{"GameDefinitionAsset", "events"};
inline constexpr IdCatalogue kFeatures{"GameDefinitionAsset", "features"};
inline constexpr IdCatalogue kItemKinds{"ItemAsset", "definitions"};
inline constexpr IdCatalogue kItems{"ItemAsset", "items"};
inline constexpr IdCatalogue kRandomTables{"ItemAsset", "itemRandoms"};
inline constexpr IdCatalogue kQuestGroups{"QuestAsset", "groups"};
inline constexpr IdCatalogue kQuests{"QuestAsset", "datas"};
inline constexpr IdCatalogue kAchievementGroups{"AchievementAsset", "groups"};
inline constexpr IdCatalogue kAchievements{"AchievementAsset", "datas"};
inline constexpr IdCatalogue kShops{"ShopAsset", "groups"};
inline constexpr IdCatalogue kChests{"ChestAsset", "chests"};
inline constexpr IdCatalogue kPackageGroups{"IAPPackageAsset", "groups"};
inline constexpr IdCatalogue kPackages{"IAPPackageAsset", "datas"};
inline constexpr IdCatalogue kNavigations{"NavigationAsset", "navigationDatas"};
// Stats and attributes both sit under `properties`; the third string selects between them.
inline constexpr IdCatalogue kStats{"UserPropertyAsset", "properties", "stats"};
inline constexpr IdCatalogue kAttributes{"UserPropertyAsset", "properties", "attributes"};
inline constexpr IdCatalogue kSpins{"GatchaAsset", "spins"};
// Resolve() sees only the item's name or number, so the search covers every spin and takes the
// first match, without regard to `spinId`.
inline constexpr IdCatalogue kSpinItems{"GatchaAsset", "spins", "spinItems"};
inline constexpr IdCatalogue kTutorials{"TutorialAsset", "tutorials"};
inline constexpr IdCatalogue kTutorialSteps{"TutorialAsset", "steps"};
inline constexpr IdCatalogue kAdOfferGroups{"RewardedAdAsset", "groups"};
inline constexpr IdCatalogue kAdOffers{"RewardedAdAsset", "datas"};

}  // namespace catalogues

namespace id_fields {

struct Own {
  int id = -1;
  bool operator==(const Own&) const = default;
};

// Has no `id` member, so the default `kValue` does not fit; TypedGroupId passes `groupId` instead.
struct Group {
  int groupId = -1;
  bool operator==(const Group&) const = default;
};

// Reading a file or converting from an int sets `id` alone and leaves `groupId` at -1.
struct InGroup {
  int groupId = -1;
  int id = -1;
  bool operator==(const InGroup&) const = default;
};

struct OfKind {
  int definitionId = -1;
  int id = -1;
  bool operator==(const OfKind&) const = default;
};

struct OnWheel {
  int spinId = -1;
  int id = -1;
  bool operator==(const OnWheel&) const = default;
};

// The step is the value here, so TutorialStepId has to name `stepId` explicitly.
struct InTutorial {
  int tutorialId = -1;
  int stepId = -1;
  bool operator==(const InTutorial&) const = default;
};

}  // namespace id_fields

template <const IdCatalogue& kCatalogue, class Fields = id_fields::Own, int Fields::* kValue = &Fields::id>
struct TypedId : Fields {
  TypedId() = default;
  // Implicit on purpose of assignment from an int. It sets only the picked field; the others keep
  // -1, so assigning an int also clears an earlier group.
  TypedId(int value) { this->*kValue = value; }

  // An id of one catalogue does not turn into another's implicitly, as that would take two
  // user-defined conversions; an explicit ChestId(currencyId) does compile.
  operator int() const { return this->*kValue; }
  // Also the scope under which the player's records announce changes of this content.
  std::string ToString() const { return std::to_string(this->*kValue); }

  // A template, so that comparing with an int stays a comparison of ints.
  template <std::same_as<TypedId> Other>
  bool operator==(const Other& other) const {
    // Compares all the fields: a QuestId with group 2 and id 5 differs from QuestId(5), whose
    // group is -1, though both equal the int 5.
    return Fields::operator==(other);
  }
};

template <const IdCatalogue& kCatalogue>
using TypedGroupId = TypedId<kCatalogue, id_fields::Group, &id_fields::Group::groupId>;

using AchievementGroupId = TypedGroupId<catalogues::kAchievementGroups>;
using AchievementId = TypedId<catalogues::kAchievements, id_fields::InGroup>;
using ActionId = TypedId<catalogues::kActions>;
using ChestId = TypedId<catalogues::kChests>;
using CurrencyId = TypedId<catalogues::kCurrencies>;
using FeatureId = TypedId<catalogues::kFeatures>;
using IAPGroupId = TypedId<catalogues::kPackageGroups>;
using IAPPackageId = TypedId<catalogues::kPackages, id_fields::InGroup>;
using ItemDefinitionId = TypedId<catalogues::kItemKinds>;
using ItemId = TypedId<catalogues::kItems, id_fields::OfKind>;
using ItemRandomId = TypedId<catalogues::kRandomTables>;
using LocationId = TypedId<catalogues::kLocations>;
using NavigationId = TypedId<catalogues::kNavigations>;
using NavigationPathId = TypedId<catalogues::kEvents>;
using QuestGroupId = TypedGroupId<catalogues::kQuestGroups>;
using QuestId = TypedId<catalogues::kQuests, id_fields::InGroup>;
using RewardedAdGroupId = TypedGroupId<catalogues::kAdOfferGroups>;
using RewardedAdId = TypedId<catalogues::kAdOffers, id_fields::InGroup>;
using ShopId = TypedId<catalogues::kShops>;
using SpinId = TypedId<catalogues::kSpins>;
using SpinItemId = TypedId<catalogues::kSpinItems, id_fields::OnWheel>;
using TutorialId = TypedId<catalogues::kTutorials>;
using TutorialStepId = TypedId<catalogues::kTutorialSteps, id_fields::InTutorial, &id_fields::InTutorial::stepId>;
using UserAttributeId = TypedId<catalogues::kAttributes>;
using UserStatId = TypedId<catalogues::kStats>;

}  // namespace korvel

// The id alone finds an entry, so that is all that is stored.
template <const korvel::IdCatalogue& kCatalogue, class Fields, int Fields::* kValue>
struct engine::Codec<korvel::TypedId<kCatalogue, Fields, kValue>> {
  using Id = korvel::TypedId<kCatalogue, Fields, kValue>;

  // The assignment goes through the int constructor, so fields other than the picked one return to
  // -1.
  static void Read(const DataTree& tree, Id& id, const ReadContext&) { id = kCatalogue.Resolve(tree); }
  static DataTree Write(const Id& id) { return static_cast<int>(id); }
};
