/*
 * Turns a YAML file of rivals into a Roster whose names have all become numbers. The file is first
 * read into a RosterFile, with plans and rivals left as trees; ReadPlans then parses the plans,
 * and ReadRival resolves each rival's deck and plan against the troops and plans of the same file.
 * A plan names places in a deck rather than troops, so rivals with different decks can share it.
 * The first mistake found ends the reading with an exception.
 */
#include "backend/rivals/roster.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>
#include <sstream>

#include "backend/base/parse_integer.h"
#include "engine/base/files.h"
#include "engine/data/codec.h"

namespace backend {
namespace {

using engine::DataTree;

// Numbered as in recorded matches, but for the last, which stands for a troop's own kind of promotion.
constexpr std::array<std::string_view, 6> kCardTypes = {"PLUS",    "AGGRESSIVEPLUS", "MULTIPLY",
                                                        "UPGRADE", "MERGE",          "PROMOTE"};
// Never stored in a RivalPick: ReadRival replaces it with the troop's own card type.
constexpr int kPromote = kCardTypes.size() - 1;
constexpr std::array<std::string_view, 4> kDeckPlaces = {"A", "B", "C", "D"};

struct TroopKind {
  int id = 0;
  double power = 0;
  double growth = 1;
  std::string promotion;
  FIELDS(TroopKind, (), id, power, growth, promotion)
};

// What stays a DataTree is checked later, and can still say where it was written.
struct RivalEntry {
  std::string name;
  int icon = 0;
  int elo = 0;
  DataTree plan;
  DataTree deck;
  FIELDS(RivalEntry, (), name, icon, elo, plan, deck)
};

struct RosterFile {
  std::string leaderboard;
  std::map<std::string, TroopKind> troops;
  DataTree plans;
  DataTree rivals;
  FIELDS(RosterFile, (), leaderboard, troops, plans, rivals)
};

struct PlannedPick {
  int round;
  int cardType;
  int deckPlace;
  int troopLevel;
};

using Plans = std::map<std::string, std::vector<PlannedPick>>;

// Gives the word's position in the list, so the order of the lists above is part of the result.
// The place serves only to say where an unknown word was written.
int IndexOf(std::span<const std::string_view> words, std::string_view word, const DataTree& place) {
  const auto found = std::ranges::find(words, word);
  if (found == words.end()) place.Fail(fmt::format("'{}' is not one of {}", word, fmt::join(words, ", ")));
  return static_cast<int>(found - words.begin());
}

// "UPGRADE B 2"
PlannedPick ReadPick(const DataTree& pick, int round) {
  // A missing third word leaves the level at 1, and a missing type or place stays empty, which
  // IndexOf refuses. In round 0, "UPGRADE B 2" becomes {0, 3, 1, 2}.
  std::string type, place, level = "1";
  std::istringstream(pick.AsText()) >> type >> place >> level;
  const std::optional<int> troopLevel = ParseInteger<int>(level);
  if (!troopLevel) pick.Fail(fmt::format("'{}' is not a troop level", level));
  return {round, IndexOf(kCardTypes, type, pick), IndexOf(kDeckPlaces, place, pick), *troopLevel};
}

Plans ReadPlans(const DataTree& tree) {
  Plans plans;
  for (const auto& [name, rounds] : tree.Members()) {
    int round = 0;
    for (const DataTree& picks : rounds.Items()) {
      for (const DataTree& pick : picks.Items()) plans[name].push_back(ReadPick(pick, round));
      // Counts a round without picks too, so that later picks keep their round.
      ++round;
    }
  }
  return plans;
}

Rival ReadRival(const DataTree& tree, const std::map<std::string, TroopKind>& troops, const Plans& plans) {
  const auto entry = engine::FromTree<RivalEntry>(tree);
  // Also keeps the lookup by deckPlace below, which runs from 0 to 3, within the deck.
  if (entry.deck.Members().size() != kDeckPlaces.size()) tree.Fail("a deck has four troops");
  Rival rival{.name = entry.name, .icon = entry.icon, .elo = entry.elo};
  for (const auto& [name, level] : entry.deck.Members()) {
    if (!troops.contains(name)) level.Fail(fmt::format("there is no troop '{}'", name));
    if (level.AsInt() < 1) level.Fail("levels begin at 1");
    const TroopKind& kind = troops.at(name);
    rival.deck.push_back({kind.id, level.AsInt()});
    // Level 1 has the plain power, and each further level multiplies it by the growth. Power 10
    // and growth 1.5 at level 3 give 22.5, which counts as 22, since each troop is cut to a whole
    // number before it is added.
    rival.deckPower += static_cast<int>(kind.power * std::pow(kind.growth, level.AsInt() - 1));
  }
  const auto plan = plans.find(tree.At("plan").AsText());
  if (plan == plans.end()) tree.Fail(fmt::format("there is no plan '{}'", entry.plan.AsText()));
  for (const PlannedPick& pick : plan->second) {
    // Place A is the deck's first member, B the second. The loop above has checked each name, so
    // at() finds it.
    const TroopKind& kind = troops.at(entry.deck.Members()[pick.deckPlace].key);
    // Only the first five types are searched, so a troop cannot name PROMOTE as its own promotion.
    // One that names MERGE gets 4.
    const int cardType = pick.cardType == kPromote
                             ? IndexOf(std::span(kCardTypes).first(kPromote), kind.promotion, tree)
                             : pick.cardType;
    rival.picks.push_back({pick.round, cardType, kind.id, pick.troopLevel});
  }
  return rival;
}

}  // namespace

Roster ReadRoster(const std::filesystem::path& path) {
  const std::optional<std::string> text = engine::ReadFile(path);
  if (!text) throw std::runtime_error(fmt::format("Cannot read {}", path.string()));
  const auto file = engine::FromTree<RosterFile>(engine::ParseYaml(*text, path.string()));
  const Plans plans = ReadPlans(file.plans);
  Roster roster{.leaderboard = file.leaderboard};
  for (const DataTree& rival : file.rivals.Items()) roster.rivals.push_back(ReadRival(rival, file.troops, plans));
  return roster;
}

}  // namespace backend
