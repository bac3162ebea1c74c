/*
 * Walks the configured troops and reports entries that the battle code could not play. CheckTroops
 * hands each troop to CheckTroop, which goes through its levels, its projectile templates, its
 * sounds and its cards. Levels and projectiles that are troops meet again in CheckAnimations,
 * which asks for configuration and clip names in the same way as PlayAnim. A failed expectation is
 * reported against its Place, and the walk goes on wherever the next check does not depend on it.
 */
#include "game/battle/troops/troop_check.h"

#include "content/check/content_check.h"
#include "engine/audio/audio_clip.h"
#include "engine/skeleton/skeleton.h"
#include "game/battle/troops/troop.h"
#include "game/battle/troops/troop_animation.h"
#include "game/model/config/game_config.h"

namespace brontel {
namespace {

using State = TroopsConfig::State;
using TroopConfig = TroopsConfig::TroopConfig;

void CheckAnimations(const Place& place, const TroopConfig& config, const Troop& troop) {
  for (const State state : {State::IDLE, State::MOVE, State::ATTACK, State::DIE}) {
    // The -1 is Half::Whole. Teleports, special moves and level-up clips are not looked at here.
    const auto* entry = config.GetAnimationConfig(troop.Variant(), state, -1);
    if (!place.Expect(entry, "level {} has no animConfig for {}", troop.inGameLevel, EnumName(state))) continue;
    // PlayAnim multiplies the clip's length by inverseSpeed, so 0 would let every event of a clip
    // that plays once fall at the same moment.
    place.Expect(entry->isLoop || entry->inverseSpeed > 0, "{} needs an inverseSpeed", EnumName(state));
    // AttackRoutine waits for what the two shares leave over: 0.3 and 0.6 leave 0.1 of the clip,
    // while 0.7 and 0.5 would make that wait negative.
    place.Expect(entry->firstEventTiming + entry->secondEventTiming <= 1, "the events of {} lie beyond its end",
                 EnumName(state));
    const Rig& rig = *troop.skeletonAnimation->rig;
    const std::string clip = Utils::GetAnimationName(troop, state);
    place.Expect(rig.FindClip(clip), "the rig '{}' has no clip '{}'", rig.name, clip);
  }
}

void CheckLevel(const Place& place, const TroopConfig& config, const TroopsConfig::UpgradeTroopConfig& level) {
  for (const int side : kSides) {
    // An unset template and one without a Troop both end as null, and both fail the test below.
    const Ref<Troop> troop = level.templates[side] ? level.templates[side].Original().Get<Troop>() : nullptr;
    const bool fits =
        troop && troop->troopClass == config.troopClass && troop->sideId == side && troop->inGameLevel == level.level;
    // Expect returns whether the condition held, which guards the dereference of troop.
    if (place.Expect(fits, "side {} needs the template of a troop of this class, side and level", side)) {
      CheckAnimations(place, config, *troop);
    }
  }
}

void CheckTroop(const Place& place, const TroopConfig& config) {
  place["upgradeConfig"].Each(config.upgradeConfig,
                              [&config](const Place& at, const auto& level) { CheckLevel(at, config, level); });
  place["projectileTemplates"].Each(config.projectileTemplates, [&config](const Place& at, const auto& entry) {
    // A projectile that is not a troop is passed over without a report. For one that is, class,
    // side and level are not compared.
    if (const Ref<Troop> troop = entry.template_.Original().template Get<Troop>()) CheckAnimations(at, config, *troop);
  });
  for (const auto& sound : config.soundConfig) {
    place["soundConfig"].Expect(static_cast<bool>(AudioClip::Find(config.name, sound.SoundName)),
                                "there is no sound '{}'", sound.SoundName);
  }
  for (const auto type : {CardConfig::CardType::PLUS, CardConfig::CardType::AGGRESSIVEPLUS}) {
    // One card of each of the two types is enough; several of a type pass too.
    place["cardsOfTroopConfig"].Expect(std::ranges::count(config.cardsOfTroopConfig, type, &CardConfig::type) > 0,
                                       "there is no {} card", EnumName(type));
  }
}

}  // namespace

void CheckTroops(ContentCheck& check) {
  const Place list = check.At("GameConfig")["troopsConfig"]["troopsConfigList"];
  list.Each(GameConfig::Ins()->troopsConfig.troopsConfigList, CheckTroop);
}

}  // namespace brontel
