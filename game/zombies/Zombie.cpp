// The damage arithmetic of a zombie: night kills, matching types, resistance with its minimum of 1,
// acid that never stacks, and the once-a-second ticks of the items it holds.
#include "game/zombies/Zombie.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/enums/EnumNames.h"
#include "engine/logging/Log.h"
#include "game/config/ZombieConfig.h"
#include "game/save/SaveJson.h"
#include "game/zombies/ZombieController.h"
#include "game/zombies/ZombiePool.h"

namespace gravetap::zombies {

namespace {

using bignum::InfInt;
using shared::DamageInfo;
using shared::DotItem;

constexpr double DotTickSeconds = 1.0;
/// Items one zombie usually holds at once; room for them is made once, up front.
constexpr std::size_t ExpectedDotCount = 8;

/// Only the declared kinds: a saved number that names no kind loads as Unknown too.
shared::ZombieType ParseSavedType(const std::string& name) {
    if (const auto parsed = engine::ParseEnumName<shared::ZombieType>(name, true)) {
        for (const auto& entry : engine::EnumTraits<shared::ZombieType>::Entries) {
            if (entry.value == *parsed) {
                return *parsed;
            }
        }
    }
    engine::Log::Warn("Zombie: unknown type \"{}\" in the save, loaded as Unknown", name);
    return shared::ZombieType::Unknown;
}

}  // namespace

Zombie::Zombie(const config::ZombieConfig& config, const shared::DamageInfo::Factory& damageFactory,
               engine::Scheduler& scheduler)
    : _config(config), _damageFactory(damageFactory), _scheduler(scheduler) {
    _dots.reserve(ExpectedDotCount);
}

Zombie::~Zombie() {
    StopDotTimer();
}

void Zombie::Init(shared::ZombieType type, const InfInt& health, bool isBoss) {
    _type = type;
    _health.Set(health);
    _healthMax.Set(health);
    _isBoss = isBoss;
    _speed = 0.0F;
}

void Zombie::SetSpeed(float speed) noexcept {
    _speed = _isBoss ? static_cast<float>(_config.physics.bossSpeedMultiplier) * speed : speed;
}

// ---- damage -----------------------------------------------------------------------------------

void Zombie::TakeDamage(const DamageInfo& damageInfo) {
    if (IsDead()) {
        return;
    }
    ApplyHit(damageInfo);
    if (damageInfo.Dot != nullptr) {
        AddDot(damageInfo.Dot);
    }
    if (!IsDead()) {
        if (_controller != nullptr) {
            _controller->ZombieModelHit(damageInfo);
        }
        return;
    }
    StopDotTimer();
    _dots.clear();
    // The link goes at death: the record may return to its pool (and even be spawned again) while
    // the dead body still sinks, and the body must not hand this record back a second time.
    if (ZombieController* controller = std::exchange(_controller, nullptr)) {
        controller->ZombieModelDied(damageInfo);
    }
}

bool Zombie::TakesFullDamage(const DamageInfo& damageInfo) const noexcept {
    const bool matches =
        (static_cast<std::int32_t>(damageInfo.DamageType) & static_cast<std::int32_t>(_type)) != 0;
    return matches || _type == shared::ZombieType::Basic || damageInfo.Modifier == shared::DamageModifier::HandDD;
}

void Zombie::ApplyHit(const DamageInfo& damageInfo) {
    if (damageInfo.Modifier == shared::DamageModifier::Night) {
        _health.Set(0);
        return;
    }
    if (TakesFullDamage(damageInfo)) {
        _health.SubStract(damageInfo.GetDamage());
        return;
    }
    // Resisted: a share of the hit, yet never less than 1, not even for a hit of 0.
    _resistDamage.Set(damageInfo.GetDamage()).MultiplyInPercents(_config.zombieResistDamagePercent);
    _health.SubStract(_resistDamage > InfInt::One ? _resistDamage : InfInt::One);
}

void Zombie::AddDot(const std::shared_ptr<DotItem>& dot) {
    if (dot->DamageType == shared::DamageType::Acid) {
        // Acid never stacks: only the strongest item stays.
        const auto held =
            std::find_if(_dots.rbegin(), _dots.rend(), [](const std::shared_ptr<DotItem>& item) {
                return item->DamageType == shared::DamageType::Acid;
            });
        if (held != _dots.rend()) {
            if (!(dot->DPS > (*held)->DPS)) {
                return;
            }
            _dots.erase(std::next(held).base());
        }
    }
    _dots.push_back(dot);
    _health.SubStract(dot->DPS);
    if (!HasDotTimer()) {
        _dotTimer = _scheduler.Repeat(DotTickSeconds, [this] { OnDotTimer(); });
    }
}

void Zombie::OnDotTimer() {
    // A killing tick settles the death once the whole round is over: the round still uses the record.
    const ZombiePool::HeldReturns held(_controller != nullptr ? _controller->Pool() : nullptr);
    std::size_t index = 0;
    while (index < _dots.size()) {
        // Held here too: a killing tick empties the list, and the tick reads the item's DPS.
        const std::shared_ptr<DotItem> item = _dots[index];
        item->DecreaseDuration();
        if (_tickDamage == nullptr) {
            _tickDamage = _damageFactory.Create(item, false);
        } else {
            _damageFactory.Refill(*_tickDamage, item);
        }
        TakeDamage(*_tickDamage);
        // The record holds no item between ticks.
        _damageFactory.Refill(*_tickDamage, nullptr);
        if (_dots.empty()) {
            // A killing tick (or a return to the pool it set off) stopped the timer and dropped every
            // item; any other tick leaves the list as it was.
            return;
        }
        if (item->Duration <= 0.0F) {
            _dots.erase(_dots.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            ++index;
        }
    }
    if (_dots.empty()) {
        StopDotTimer();
    }
}

void Zombie::DisableDot(const DotItem& dot) {
    std::erase_if(_dots, [&dot](const std::shared_ptr<DotItem>& item) { return item.get() == &dot; });
    if (_dots.empty()) {
        StopDotTimer();
    }
}

void Zombie::StopDotTimer() noexcept {
    _scheduler.Cancel(_dotTimer);
    _dotTimer = {};
}

void Zombie::OnReturnToPool() noexcept {
    StopDotTimer();
    _dots.clear();
    _controller = nullptr;
}

// ---- save form --------------------------------------------------------------------------------

nlohmann::json Zombie::Serialize() const {
    return nlohmann::json{{"type", engine::EnumName(_type)},
                          {"isBoss", _isBoss},
                          {"health", _health.Serialize()},
                          {"healthMax", _healthMax.Serialize()}};
}

void Zombie::Deserialize(const nlohmann::json& saved) {
    if (!saved.is_object()) {
        throw std::runtime_error(std::string("a zombie record must be an object, found a ") +
                                 saved.type_name());
    }
    const std::string typeName = save::SaveJson::ReadString(saved, "type");
    const bool isBoss = save::SaveJson::ReadBool(saved, "isBoss");
    InfInt health;
    save::SaveJson::ReadInfInt(saved, "health", health);
    InfInt healthMax;
    save::SaveJson::ReadInfInt(saved, "healthMax", healthMax);

    _type = ParseSavedType(typeName);
    _isBoss = isBoss;
    _health = std::move(health);
    _healthMax = std::move(healthMax);
    _speed = 0.0F;
}

}  // namespace gravetap::zombies
