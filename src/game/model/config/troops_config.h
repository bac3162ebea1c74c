#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/model/config/card_config.h"
#include "game/model/config/named_values.h"

namespace brontel {

// What picks a fighting troop's entries among the sounds and animations of its class.
struct TroopVariant {
  bool operator==(const TroopVariant&) const = default;

  int level = 1;  // In the match.
  bool revived = false;
  bool enhanced = false;
};

struct TroopsConfig {
  enum class AttackType { MELEE, RANGED, SPECIAL };
  enum class Attack {
    MELEE,
    AOEMELEE,
    TRAJECTORYRANGED,
    RAPIDTRAJECTORYRANGED,
    NONTRAJECTORYRANGED,
    CONTINUOUSNONTRAJECTORYRANGED,
    LASER,
    EXPLODE,
    DELAYED,
    PROJECTILEATTRIBUTE,
    AOEPROJECTILEATTRIBUTE,
    SPAWN,
  };
  enum class AbilityType { ONROUNDBEGIN, ONDEATH, ONSURVIVING };
  enum class Ability { TELEPORT, REVIVE, SPLIT, EXPLODE, AOEATTACK, BUFFED, SPAWN };
  enum class State { IDLE, MOVE, ATTACK, DIE, UPDATE, TELEPORT, SPECIALMOVE };
  enum class SoundType {
    START_ATTACK,
    DO_ATTACK,
    PROJECTILE_HIT,
    PROJECTILE_FLY,
    START_SPECIAL_MOVE,
    SPECIAL_MOVE,
    END_SPECIAL_MOVE,
  };
  enum class ProjectilesType { BEE, ARROW, BOMBSHELL, SMALLTNT };
  NESTED_ENUM_NAMES(AttackType, MELEE, RANGED, SPECIAL)
  NESTED_ENUM_NAMES(Attack, MELEE, AOEMELEE, TRAJECTORYRANGED, RAPIDTRAJECTORYRANGED, NONTRAJECTORYRANGED,
                    CONTINUOUSNONTRAJECTORYRANGED, LASER, EXPLODE, DELAYED, PROJECTILEATTRIBUTE, AOEPROJECTILEATTRIBUTE,
                    SPAWN)
  NESTED_ENUM_NAMES(AbilityType, ONROUNDBEGIN, ONDEATH, ONSURVIVING)
  NESTED_ENUM_NAMES(Ability, TELEPORT, REVIVE, SPLIT, EXPLODE, AOEATTACK, BUFFED, SPAWN)
  NESTED_ENUM_NAMES(State, IDLE, MOVE, ATTACK, DIE, UPDATE, TELEPORT, SPECIALMOVE)
  NESTED_ENUM_NAMES(SoundType, START_ATTACK, DO_ATTACK, PROJECTILE_HIT, PROJECTILE_FLY, START_SPECIAL_MOVE,
                    SPECIAL_MOVE, END_SPECIAL_MOVE)
  NESTED_ENUM_NAMES(ProjectilesType, BEE, ARROW, BOMBSHELL, SMALLTNT)

  using StatEntry = NamedValue;
  using UpgradeStatRatio = NamedValue;
  using AbilityAttr = NamedValue;
  using AttackAttr = NamedValue;

  // These come in pairs, side 0 then side 1; the attribute "ProjectilesStart" says where a pair begins.
  struct ProjectileTemplate {
    ProjectilesType type = ProjectilesType::BEE;
    Template template_;

    FIELDS(ProjectileTemplate, (), type, template_)
  };

  // One in-match level.
  struct UpgradeTroopConfig {
    int level = 1;
    std::string name = "new troop";
    std::array<Template, 2> templates;  // By side.
    NamedValues ratios;                 // Factors on the base stats.

    FIELDS(UpgradeTroopConfig, (), level, name, templates, ratios)
  };

  struct AbilityConfig {
    float GetFloat(std::string_view key) const { return attr.GetFloat(key); }

    AbilityType abilityType = AbilityType::ONROUNDBEGIN;
    Ability ability = Ability::TELEPORT;
    int troopLevel = 1;  // It applies from this in-match level on.
    NamedValues attr{{"TeleportOffset", 1}};

    FIELDS(AbilityConfig, (), abilityType, ability, troopLevel, attr)
  };

  struct AttackConfig {
    float GetFloat(std::string_view key) const { return attr.GetFloat(key); }
    std::vector<float> GetFloats(std::string_view key) const { return attr.GetFloats(key); }

    AttackType attackType = AttackType::MELEE;
    Attack attack = Attack::MELEE;
    int troopLevel = 1;  // It applies from this in-match level on.
    NamedValues attr;

    FIELDS(AttackConfig, (), attackType, attack, troopLevel, attr)
  };

  struct TroopSoundConfig {
    TroopVariant Variant() const { return {TroopLevel, IsReviveState, IsEnhancedState}; }

    SoundType Type = SoundType::DO_ATTACK;
    int TroopLevel = 1;
    bool IsReviveState = false;
    bool IsEnhancedState = false;
    bool IsLoop = false;
    std::string SoundName;
    float Delay = 0;
    // It plays at most `Count` times in `Threshold` seconds.
    float Threshold = 0.1f;
    int Count = 1;

    FIELDS(TroopSoundConfig, (), Type, TroopLevel, IsReviveState, IsEnhancedState, IsLoop, SoundName, Delay, Threshold,
           Count)
  };

  struct TroopAnimationConfig {
    TroopVariant Variant() const { return {troopLevel, isRevived, isEnhanced}; }

    State animState = State::IDLE;
    int troopLevel = 1;
    bool isLoop = false;
    bool isRevived = false;
    bool isEnhanced = false;
    bool isOut = false;
    float speed = 1;
    // The state lasts the clip's length times this.
    float inverseSpeed = 0;
    // Fractions of that time; the second counts from the first.
    float firstEventTiming = 0;
    float secondEventTiming = 0;

    FIELDS(TroopAnimationConfig, (), animState, troopLevel, isLoop, isRevived, isEnhanced, isOut, speed, inverseSpeed,
           firstEventTiming, secondEventTiming)
  };

  // One troop class. Its `name` is also that of its sound database. Lookups give the first match, or null.
  struct TroopConfig : BaseData {
    float GetFloat(std::string_view key) const { return stats.GetFloat(key); }
    std::vector<int> GetLevels() const;
    // Level 0 stands for any.
    const AbilityConfig* GetAbilityConfig(Ability ability, int troopLevel) const;
    const AttackConfig* GetAttackConfig(Attack attack) const;
    // Index 0 asks for the entry that goes out, 1 for the one that comes back, and -1 for either.
    const TroopAnimationConfig* GetAnimationConfig(TroopVariant variant, State state, int index) const;

    NamedValues stats{{"Health", 0},      {"Attack", 0},      {"MovementSpeed", 0},
                      {"AttackRange", 0}, {"AttackSpeed", 0}, {"StatLevelUpRate", 1.05f},
                      {"Weight", 1}};
    std::vector<ProjectileTemplate> projectileTemplates;
    std::vector<UpgradeTroopConfig> upgradeConfig = std::vector<UpgradeTroopConfig>(1);
    std::vector<CardConfig> cardsOfTroopConfig;
    std::vector<AbilityConfig> abilityConfig;
    std::vector<AttackConfig> attackConfig;
    std::vector<TroopSoundConfig> soundConfig;
    std::vector<TroopAnimationConfig> animConfig;
    Template uiTemplate;
    TroopClass troopClass = TroopClass::KNIGHT;
    // Goes for the enemy that stands furthest back instead of the nearest.
    bool onFurthestTarget = false;
    // A higher one stands further forward.
    int priority = 0;
    // Of a deck's classes, those with the lowest get a card in a deal.
    float cardPickingRatio = 0;
    std::string displayName;

    FIELDS(TroopConfig, (BaseData), stats, projectileTemplates, upgradeConfig, cardsOfTroopConfig, abilityConfig,
           attackConfig, soundConfig, animConfig, uiTemplate, troopClass, onFurthestTarget, priority, cardPickingRatio,
           displayName)
  };

  static const std::map<AttackType, std::vector<Attack>> attacks;
  static const std::map<AbilityType, std::vector<Ability>> abilities;

  // What an author may choose from; the troop files are checked against these.
  static std::vector<std::string> GetAbilityString(AbilityType type);
  static std::vector<std::string> GetAttackString(AttackType type);
  static NamedValues GenerateAttributesForAbility(Ability ability);
  static NamedValues GenerateAttributesForAttack(Attack attack);

  const TroopConfig* GetTroopConfig(TroopClass troopClass) const;
  // By the record's own id, not by the number of its class.
  const TroopConfig* GetTroopConfig(int id) const;

  std::vector<TroopConfig> troopsConfigList;

  FIELDS(TroopsConfig, (), troopsConfigList)
};

}  // namespace brontel

// Knows the shorthands of a troop's file, and checks what it has read.
template <>
struct engine::Codec<brontel::TroopsConfig::TroopConfig> {
  static void Read(const DataTree& tree, brontel::TroopsConfig::TroopConfig& troop, const ReadContext& context);
  static DataTree Write(const brontel::TroopsConfig::TroopConfig& troop);
};
