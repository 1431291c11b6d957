// Reads one weapon and refuses what would fail only in play: a puddle without the damage over time
// it hands out, a kind of damage that has no puddle or area attack, a reaction without its tag.
#include "game/config/WeaponData.h"

#include <fmt/format.h>

namespace gravetap::config {

namespace {

bool IsPuddleType(shared::DamageType type) noexcept { return type == shared::DamageType::Acid || type == shared::DamageType::Fire; }

void CheckTags(const engine::ConfigReader& reader, const WeaponData& weapon) {
    if (weapon.HasTag(shared::WeaponTag::None) && weapon.tags != shared::WeaponTag::None) {
        reader.Fail("tags", "None cannot be combined with other tags");
    }
    if (weapon.HasTag(shared::WeaponTag::Puddle) && !weapon.HasTag(shared::WeaponTag::Dot)) {
        reader.Fail("tags", "Puddle needs Dot: a puddle hands out the hit's damage over time");
    }
    if (weapon.HasTag(shared::WeaponTag::Puddle) && !IsPuddleType(weapon.damageType)) {
        reader.Fail("damageType", fmt::format("a Puddle weapon must deal Acid or Fire, found {}",
                                              engine::EnumName(weapon.damageType)));
    }
    if (weapon.HasTag(shared::WeaponTag::Physics) && weapon.physicsType == shared::PhysicsType::None) {
        reader.Fail("physicsType", "a Physics weapon must name its reaction");
    }
    if (!weapon.HasTag(shared::WeaponTag::Physics) && weapon.physicsType != shared::PhysicsType::None) {
        reader.Fail("tags", fmt::format("physicsType {} needs the Physics tag",
                                        engine::EnumName(weapon.physicsType)));
    }
    if (weapon.HasTag(shared::WeaponTag::InstantAOE) && weapon.targetType != TargetType::Land) {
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
    weapon.damageType = reader.ReadEnum<shared::DamageType>("damageType");
    weapon.damageBonus = reader.ReadIntAtLeast("damageBonus", 1);
    weapon.targetType = reader.ReadEnum<TargetType>("targetType");
    if (weapon.targetType == TargetType::Unknown) {
        reader.Fail("targetType", "must be Zombie or Land");
    }
    // A ground shot explodes as an area attack, and every area attack has a kind of damage.
    if (weapon.targetType == TargetType::Land && weapon.damageType == shared::DamageType::None) {
        reader.Fail("damageType", "a Land weapon needs a kind of damage for its area attack");
    }
    weapon.cooldown = reader.ReadFloatAtLeast("cooldown", 0.0F);
    weapon.tags = reader.ReadEnum<shared::WeaponTag>("tags");
    weapon.physicsType = reader.ReadEnum<shared::PhysicsType>("physicsType");
    weapon.hitFx = reader.ReadEnum<shared::ZombieFX>("hitFx");
    weapon.dieFx = reader.ReadEnum<shared::ZombieFX>("dieFx");
    CheckTags(reader, weapon);
    reader.WarnUnreadKeys();
    return weapon;
}

}  // namespace gravetap::config
