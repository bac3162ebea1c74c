/*
 * Checks settings, definitions and items against the links and limits between them. CheckSettings,
 * CheckDefinitions and CheckItems walk the lists of their assets with Each, which hands a helper
 * both the place to report at and the object to judge. Ids go through the shared ContentCheck, so
 * a clash shows even between catalogues. The names of stats, attributes and features meet in one
 * ProfileNames, which CheckDefinitions makes before CheckSchema and uses again for the features.
 */
#include <set>

#include "content/catalogues/chest_asset.h"
#include "content/check/rules.h"
#include "content/config/global_config.h"
#include "content/config/third_party_config.h"
#include "content/definitions/game_definition_asset.h"
#include "content/definitions/navigation_asset.h"
#include "content/definitions/user_property_asset.h"
#include "content/items/item_asset.h"
#include "content/progress/unlock_content_asset.h"
#include "core/collections/list_ext.h"
#include "core/text/number_ext.h"
#include "engine/text/localization.h"

namespace korvel {
namespace {

void CheckAdverts(const Place& place, const ads::AdsConfig& config) {
  place["android"]["formats"].Each(config.AdsPlatform().formats, [&](const Place& formatPlace,
                                                                     const ads::AdsFormatConfig& format) {
    // Compares addresses and not contents: the lookup by type leads to one entry, so of two
    // formats with the same type at least one fails. This works only while the lambda takes
    // `format` by reference, as a copy would have another address.
    formatPlace.Expect(config.AdsPlatform().FindAdsFormat(format.type) == &format, "this format is listed twice");
    formatPlace["displays"].Each(format.displays, [&](const Place& at, const ads::DisplayConfig& display) {
      at.Expect(config.FindAdsNetwork(display.networkId) != nullptr, "{} is not among the networks",
                EnumName(display.networkId));
      at.Expect(format.FindDisplay(display.networkId) == &display, "this network serves the format twice");
      // With `useMultiPlacements` neither field is looked at. Otherwise "a" with an empty backup
      // passes, while "a" with the backup "a" fails, and so does an empty placement.
      at.Expect(display.useMultiPlacements || (!display.placement.empty() && display.placement != display.placement2nd),
                "it needs a placement that differs from its backup");
    });
  });
}

void CheckTracking(ContentCheck& check, const Place& place, const tracking::TrackingConfig& config) {
  place["vendors"].Each(config.vendors, [&](const Place& at, const auto& vendor) { check.UniqueId(at, vendor.id); });
  place["customEvents"].Each(config.customEvents, [&](const Place& at, const tracking::EventConfig& event) {
    for (const int vendorId : event.vendorIds) {
      // Compares the vendors' ids through the projection `&BaseData::id`. An event that names no
      // vendor passes.
      at.Expect(std::ranges::count(config.vendors, vendorId, &BaseData::id) > 0, "there is no vendor {}", vendorId);
    }
  });
}

// The profile announces a change of a stat, an attribute or a feature under its name.
class ProfileNames {
 public:
  void Claim(const Place& place, const std::string& name) {
    // The insert comes last, so an empty or numeric name is never recorded. Of two entries that
    // share a name, the first keeps it and the second is reported.
    const bool usable = !name.empty() && !NumberExt::IsNumeric(name) && taken.insert(name).second;
    place["name"].Expect(usable, "it needs a name of its own that is no number");
  }

 private:
  // "Profile" is taken from the start, so no stat, attribute or feature can claim it.
  std::set<std::string> taken{"Profile"};
};

void CheckSchema(ContentCheck& check, ProfileNames& names) {
  const Place place = check.At("UserPropertyAsset")["properties"];
  const UserPropertyDefinition& schema = *UserPropertyAsset::Ins()->properties;
  place["stats"].Each(schema.stats, [&](const Place& at, const StatDefinition& stat) {
    check.UniqueId(at, stat.id);
    names.Claim(at, stat.name);
    // The value carries a type of its own, which has to agree with the type that the stat
    // declares.
    at["initValue"].Expect(stat.initValue.Type() == stat.type, "its initial value is no {}", EnumName(stat.type));
    at.Expect(!stat.safe || stat.type == StatValueType::Int, "a safe stat must be an Int");
  });
  place["attributes"].Each(schema.attributes, [&](const Place& at, const AttributeDefinition& attribute) {
    check.UniqueId(at, attribute.id);
    names.Claim(at, attribute.name);
    at["initValue"].Expect(attribute.initValue.Type() == attribute.type, "its initial value is no {}",
                           EnumName(attribute.type));
  });
  place["times"].Each(schema.times, [&](const Place& at, const BaseData& time) { check.UniqueId(at, time.id); });
  for (const char* name :
       {UserPropertyDefinition::kUserId, UserPropertyDefinition::kName, UserPropertyDefinition::kLanguage}) {
    // The lookup may find nothing, so the pointer is tested before its type. A missing attribute
    // and one of another type give the same fault, and it goes to the whole list because there may
    // be no entry to point at.
    const auto attribute = schema.FindAttribute(name);
    place["attributes"].Expect(attribute && attribute->type == AttributeType::String,
                               "the text attribute {} is missing", name);
  }
}

void CheckCurrency(const Place& place, const CurrencyDefinition& currency) {
  // The name must lead back to this very object, so a currency that shares its name with another
  // one is found out by its address.
  place.Expect(GameDefinitionAsset::Ins()->FindCurrencyByName(currency.name).get() == &currency, "this name is taken");
  // Both ends are allowed: with a `maxValue` of 100, a start of 0 or 100 passes and 101 fails. A
  // negative `maxValue` leaves no valid start at all.
  place["initialValue"].Expect(0 <= currency.initialValue && currency.initialValue <= currency.maxValue,
                               "it starts out of bounds");
  // The growth fields count only for a currency that grows, so others may leave them at any value.
  if (!currency.growOverTime) return;
  place["growPeriod"].Expect(currency.growPeriod > 0, "growPeriod must be above 0");
  place["growMaxValue"].Expect(currency.growMaxValue <= currency.maxValue, "it would grow past its maxValue");
}

void CheckNavigation(ContentCheck& check) {
  check.At("NavigationAsset")["navigationDatas"].Each(
      NavigationAsset::Ins()->navigationDatas, [&](const Place& place, const NavigationData& sequence) {
        check.UniqueId(place, sequence.id);
        place["paths"].Each(sequence.paths, [](const Place& at, const NavigationPath& step) {
          at.Expect(GameDefinitionAsset::Ins()->FindGameEvent(step.gameEventId) != nullptr, "there is no game event {}",
                    step.gameEventId);
        });
      });
}

void CheckItem(const Place& place, const ItemDetail& item) {
  const auto kind = item.Definition();
  // Stops here without a kind, because the checks below read through `kind`.
  if (!place["definitionId"].Expect(kind != nullptr, "there is no kind of item {}", item.definitionId)) return;
  // Goes by the properties of the kind and not by what the item lists, so a property that the item
  // leaves out is reported too. The value's name must also be among the strings of the property's
  // definition.
  for (const auto& property : kind->enums) {
    const auto value = item.EnumDetail(property->id);
    const auto values = property->Definition();
    place["enums"].Expect(value && values && ListExt::Contains(values->stringList, value->name), "it has no valid {}",
                          property->name);
  }
  place["refs"].Each(item.refs, [](const Place& at, const ReferenceDetail& reference) {
    // kNoId stands for a reference left open, which is allowed.
    if (reference.referenceId != kNoId) ContentCheck::Item(at, reference.referenceId);
  });
  // Both tests read as "if progress unlocks this kind, then": an item of another kind passes them
  // whatever its fields hold. An item that progress unlocks needs unlock content and must be
  // active as well.
  place["unlockContentId"].Expect(!kind->unlockedByProgress || item.UnlockContent(), "nothing unlocks it");
  place["active"].Expect(!kind->unlockedByProgress || item.active, "an unlock would miss an item that is not active");
}

// A table passes as a whole if at least one entry can give something to a player who has unlocked
// nothing. With a single item whose kind is unlocked by progress, `canGive` stays false and the
// table is reported; one more active item of an ordinary kind is enough to turn it true.
void CheckRandomTable(const Place& place, const RandomDetail& table) {
  bool canGive = false;
  place["randoms"].Each(table.randoms, [&](const Place& at, const RandomContentDetail& entry) {
    at["weight"].Expect(entry.weight >= 0, "a weight cannot be negative");
    if (entry.type == RandomContentType::SubRandom) {
      ContentCheck::RandomTable(at, entry.contentId);
      // A nested table counts as able to give without being opened here; only its id is handed to
      // RandomTable.
      canGive = true;
    } else if (const auto item = entry.Item();
               at.Expect(item && item->active, "there is no active item {}", entry.contentId)) {
      // Uses |= so that a later entry which needs an unlock cannot undo an earlier one that gives.
      canGive |= !item->Definition()->unlockedByProgress;
    }
  });
  place.Expect(canGive, "it has nothing for a new player");
}

}  // namespace

void CheckSettings(ContentCheck& check) {
  const Place global = check.At("GlobalConfig");
  const GlobalConfig& config = *GlobalConfig::Ins();
  global["selectedProfileId"].Expect(FirstWithId(Profiles::Ins()->profiles, config.selectedProfileId) != nullptr,
                                     "there is no profile {}, so cheats would be on", config.selectedProfileId);
  global["gameId"].Expect(!config.gameId.empty(), "the gameId is missing");
  global["languages"].Each(config.languages, [](const Place& at, const Language& language) {
    at.Expect(ListExt::Contains(Localization::Languages(), language.code), "there are no texts in '{}'", language.code);
  });
  check.At("Profiles")["profiles"].Each(
      Profiles::Ins()->profiles, [&](const Place& at, const BaseData& profile) { check.UniqueId(at, profile.id); });

  const Place services = check.At("ThirdPartyConfig");
  CheckTracking(check, services["trackingConfig"], ThirdPartyConfig::Ins()->trackingConfig);
  CheckAdverts(services["adsConfig"], ThirdPartyConfig::Ins()->adsConfig);
}

void CheckDefinitions(ContentCheck& check) {
  ProfileNames names;
  CheckSchema(check, names);
  CheckNavigation(check);

  const Place place = check.At("GameDefinitionAsset");
  const GameDefinitionAsset& asset = *GameDefinitionAsset::Ins();
  for (const char* list : {"currencies", "features"}) {
    // Asks the file's own tree and not the loaded asset, since only ids that are written down stay
    // the same from one start to the next. A key that is absent has no tree, hence the null test.
    const DataTree* authored = place[list].Tree();
    place[list].Expect(authored && !authored->Items().empty(), "without {} of its own, their ids change at every start",
                       list);
  }
  // Takes the entry as BaseData, so one lambda serves lists of different types.
  const auto uniqueId = [&](const Place& at, const BaseData& entry) { check.UniqueId(at, entry.id); };
  place["currencies"].Each(asset.currencies, uniqueId);
  place["currencies"].Each(asset.currencies, CheckCurrency);
  place["actions"].Each(asset.actions, uniqueId);
  place["enums"].Each(asset.enums, uniqueId);
  place["locations"].Each(asset.locations, uniqueId);
  place["events"].Each(asset.events, uniqueId);
  place["features"].Each(asset.features, [&](const Place& at, const FeatureConfig& feature) {
    uniqueId(at, feature);
    // Comes after CheckSchema has claimed the names of stats and attributes, so a clash with one
    // of them is reported at the feature.
    names.Claim(at, feature.name);
    at["unlockConditionId"].Expect(
        !feature.locked || UnlockContentAsset::Ins()->FindCondition(feature.unlockConditionId),
        "it is locked without a condition");
  });
}

void CheckItems(ContentCheck& check) {
  const Place place = check.At("ItemAsset");
  const ItemAsset& asset = *ItemAsset::Ins();
  place["definitions"].Each(asset.definitions,
                            [&](const Place& at, const BaseData& kind) { check.UniqueId(at, kind.id); });
  // From the file, since the asset has dropped the items without a kind.
  place["items"].Each(FromTree<SharedList<ItemDetail>>((*place.Tree())["items"]),
                      [&](const Place& at, const ItemDetail& item) {
                        // `item` was built from the file for this pass and is not the asset's own
                        // object, so a test by address like the one in CheckCurrency would fail
                        // here.
                        check.UniqueId(at, item.id);
                        CheckItem(at, item);
                      });
  place["itemRandoms"].Each(asset.itemRandoms, [&](const Place& at, const RandomDetail& table) {
    check.UniqueId(at, table.id);
    CheckRandomTable(at, table);
  });
  check.At("ChestAsset")["chests"].Each(ChestAsset::Ins()->chests, [&](const Place& at, const ChestDetail& chest) {
    check.UniqueId(at, chest.id);
    // Either list is enough: a chest with currencies and no items passes.
    at["content"].Expect(!chest.content->currencies.empty() || !chest.content->items.empty(), "the chest is empty");
    ContentCheck::Contents(at["content"], *chest.content);
  });
}

}  // namespace korvel
