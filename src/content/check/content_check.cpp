/*
 * Runs the rules over the authored assets and gathers what they report. Run makes a fresh
 * ContentCheck, walks the required files for null values, and only if there are none calls the
 * rules and then looks for unknown text terms in the files of GameAssets. Places made by At report
 * into the one list `faults`, which Run clears of repeats before it returns a copy.
 */
#include "content/check/content_check.h"

#include <set>

#include "content/check/rules.h"
#include "engine/data/assets.h"
#include "engine/text/localization.h"

namespace korvel {
namespace {

constexpr std::string_view kRequiredAssets[] = {
    "AchievementAsset",  "ArenaAsset",        "ChestAsset",       "GameDefinitionAsset", "GatchaAsset",
    "GlobalConfig",      "IAPPackageAsset",   "ItemAsset",        "LayerAsset",          "NavigationAsset",
    "OnlineRewardAsset", "Profiles",          "QuestAsset",       "RewardAsset",         "RewardedAdAsset",
    "ShopAsset",         "StatProgressAsset", "ThirdPartyConfig", "UnlockContentAsset",  "UserPropertyAsset"};

// The deadlines of the next day and of the online ladder.
constexpr int kReservedIds[] = {1, 99999999};

// A static within a function is built at the first call, so AddRule may run while other statics
// are still being set up.
std::vector<ContentCheck::Rule>& Rules() {
  static std::vector<ContentCheck::Rule> rules{CheckSettings, CheckDefinitions, CheckItems, CheckQuests,
                                               CheckShops,    CheckProgress,    CheckLayers};
  return rules;
}

// Visits a value before its children, and needs a place whose tree exists.
void ForEachValue(const Place& place, const std::function<void(const Place&, const DataTree&)>& visit) {
  const DataTree& tree = *place.Tree();
  visit(place, tree);
  if (tree.IsList()) {
    for (std::size_t i = 0; i < tree.Items().size(); ++i) ForEachValue(place.Item(i), visit);
  } else if (tree.IsMap()) {
    for (const auto& member : tree.Members()) ForEachValue(place[member.key], visit);
  }
}

void CheckTerm(const Place& place, const DataTree& value) {
  if (!value.IsText() || !value.AsText().starts_with("TXT_")) return;
  place.Expect(Localization::HasTerm(value.AsText()), "there is no term {}", value.AsText());
}

}  // namespace

void ContentCheck::AddRule(Rule rule) {
  if (std::ranges::count(Rules(), rule) == 0) Rules().push_back(rule);
}

std::vector<std::string> ContentCheck::Run() {
  ContentCheck check;
  try {
    if (check.FilesAreReadable()) {
      for (const Rule rule : Rules()) rule(check);
      for (const std::string& path : Assets::List("GameAssets", ".yaml"))
        ForEachValue({Assets::Load(path), check.faults}, CheckTerm);
    }
  } catch (const DataError& error) {
    // Faults found before the error stay in the list, but the rules after it do not run.
    check.faults.emplace_back(error.what());
  }
  // A file that another includes is walked twice.
  std::set<std::string> seen;
  // insert tells whether the fault is new, so X, Y, X becomes X, Y.
  std::erase_if(check.faults, [&](const std::string& fault) { return !seen.insert(fault).second; });
  return check.faults;
}

// A key without a value would leave a record null where the code expects one.
bool ContentCheck::FilesAreReadable() {
  for (const std::string_view asset : kRequiredAssets) {
    ForEachValue(At(asset), [](const Place& place, const DataTree& value) {
      place.Expect(!value.IsNull(), "a value is missing");
    });
  }
  return faults.empty();
}

Place ContentCheck::At(std::string_view asset) { return {Assets::Load(fmt::format("GameAssets/{}", asset)), faults}; }

void ContentCheck::UniqueId(const Place& entry, int id) {
  if (!entry["id"].Expect(id > 0 && std::ranges::count(kReservedIds, id) == 0, "{} cannot be an id", id)) return;
  // try_emplace keeps the first owner, so the fault lands on the later entry and names the earlier
  // one.
  const auto [owner, isNew] = idOwners.try_emplace(id, entry.Tree() ? entry.Tree()->Place() : "a built-in entry");
  entry["id"].Expect(isNew, "the id {} is taken by {}", id, owner->second);
}

}  // namespace korvel
