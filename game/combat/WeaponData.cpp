// Reads one weapon and refuses what would fail only in play: a puddle without the damage over time
// it hands out, a kind of damage that has no puddle or area attack, a reaction without its tag.
#include "game/combat/WeaponData.h"

#include <fmt/format.h>

namespace gravetap::combat {

namespace {

bool IsPuddleType(DamageType type) noexcept { return type == DamageType::Acid || type == DamageType::Fire; }

void CheckTags(const engine::ConfigReader& reader, const WeaponData& weapon) {
    if (weapon.HasTag(WeaponTag::None) && weapon.tags != WeaponTag::None) {
        reader.Fail("tags", "None cannot be combined with other tags");
    }
    if (weapon.HasTag(WeaponTag::Puddle) && !weapon.HasTag(WeaponTag::Dot)) {
        reader.Fail("tags", "Puddle needs Dot: a puddle hands out the hit's damage over time");
    }
    if (weapon.HasTag(WeaponTag::Puddle) && !IsPuddleType(weapon.damageType)) {
        reader.Fail("damageType", fmt::format("a Puddle weapon must deal Acid or Fire, found {}",
                                              engine::EnumName(weapon.damageType)));
    }
    if (weapon.HasTag(WeaponTag::Physics) && weapon.physicsType == PhysicsType::None) {
        reader.Fail("physicsType", "a Physics weapon must name its reaction");
    }
    if (!weapon.HasTag(WeaponTag::Physics) && weapon.physicsType != PhysicsType::None) {
        reader.Fail("tags", fmt::format("physicsType {} needs the Physics tag",
                                        engine::EnumName(weapon.physicsType)));
    }
    if (weapon.HasTag(WeaponTag::InstantAOE) && weapon.targetType != TargetType::Land) {
        reader.Fail("targetType", "an InstantAOE weapon must aim at the Land");
    }
}

}  // namespace

WeaponData WeaponData::Read(const engine::ConfigReader& reader) {
    WeaponData weapon;
    weapon.id = reader.ReadString("id");
    if (weapon.id.empty()) {
        reader.Fail("id", "must not be empty");
    }
    weapon.damageType = reader.ReadEnum<DamageType>("damageType");
    weapon.damageBonus = reader.ReadIntAtLeast("damageBonus", 1);
    weapon.targetType = reader.ReadEnum<TargetType>("targetType");
    if (weapon.targetType == TargetType::Unknown) {
        reader.Fail("targetType", "must be Zombie or Land");
    }
    // A ground shot explodes as an area attack, and every area attack has a kind of damage.
    if (weapon.targetType == TargetType::Land && weapon.damageType == DamageType::None) {
        reader.Fail("damageType", "a Land weapon needs a kind of damage for its area attack");
    }
    weapon.cooldown = reader.ReadFloatAtLeast("cooldown", 0.0F);
    weapon.tags = reader.ReadEnum<WeaponTag>("tags");
    weapon.physicsType = reader.ReadEnum<PhysicsType>("physicsType");
    weapon.hitFx = reader.ReadEnum<zombies::ZombieFX>("hitFx");
    weapon.dieFx = reader.ReadEnum<zombies::ZombieFX>("dieFx");
    CheckTags(reader, weapon);
    reader.WarnUnreadKeys();
    return weapon;
}

}  // namespace gravetap::combat
