// The zombie record: what the game state needs of one zombie (type, boss flag, speed, health and the
// damage over time running on it). Pooled and reused; the scene half shows it while it is spawned.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/scheduling/Scheduler.h"
#include "game/bignum/InfInt.h"
#include "game/shared/DamageInfo.h"
#include "game/shared/DotItem.h"
#include "game/shared/ISavableObject.h"
#include "game/shared/ZombieType.h"

namespace gravetap::config {
class ZombieConfig;
}  // namespace gravetap::config


namespace gravetap::zombies {

class ZombieController;

class Zombie final : public shared::ISavableObject {
public:
    /// Everything given must outlive the record; its dot timer runs on `scheduler`.
    Zombie(const config::ZombieConfig& config, const shared::DamageInfo::Factory& damageFactory,
           engine::Scheduler& scheduler);
    Zombie(const Zombie&) = delete;
    Zombie& operator=(const Zombie&) = delete;
    ~Zombie() override;

    /// A fresh record: `health` is copied into both the health and its maximum; speed 0 until spawn.
    void Init(shared::ZombieType type, const bignum::InfInt& health, bool isBoss);
    /// A boss walks bossSpeedMultiplier times the drawn speed.
    void SetSpeed(float speed) noexcept;
    /// Links the scene half that shows the record; null unlinks.
    void UpdateInfo(ZombieController* controller) noexcept { _controller = controller; }

    [[nodiscard]] float Speed() const noexcept { return _speed; }
    [[nodiscard]] shared::ZombieType Type() const noexcept { return _type; }
    [[nodiscard]] bool IsBoss() const noexcept { return _isBoss; }
    [[nodiscard]] const bignum::InfInt& HP() const noexcept { return _health; }
    [[nodiscard]] const bignum::InfInt& HealthMax() const noexcept { return _healthMax; }
    [[nodiscard]] bool IsDead() const noexcept { return _health <= bignum::InfInt::Zero; }
    /// The scene half showing the record; null while queued, after its death and in the pool.
    [[nodiscard]] ZombieController* Controller() const noexcept { return _controller; }
    /// The damage-over-time items running on the record, in the order they tick.
    [[nodiscard]] const std::vector<std::shared_ptr<shared::DotItem>>& Dots() const noexcept { return _dots; }
    [[nodiscard]] bool HasDotTimer() const noexcept { return _scheduler.IsScheduled(_dotTimer); }

    /// Applies a hit, then tells the linked scene half: ZombieModelHit while health is above 0, else
    /// (dots stopped, link cleared first) ZombieModelDied. A hit on a dead record is ignored.
    void TakeDamage(const shared::DamageInfo& damageInfo);
    /// Removes the item (a puddle left behind); the timer stops with the last item.
    void DisableDot(const shared::DotItem& dot);
    /// Back to the pool: no dots, no timer, no link.
    void OnReturnToPool() noexcept;

    /// {"type": name, "isBoss": bool, "health": InfInt, "healthMax": InfInt}; speed, dots and the
    /// link are not saved.
    [[nodiscard]] nlohmann::json Serialize() const override;
    /// Reads everything before changing anything: a wrongly typed or missing member throws and
    /// leaves the record as it was. An unknown type name loads as Unknown; names ignore case.
    void Deserialize(const nlohmann::json& saved) override;

private:
    /// Health changes of one hit, without the dots.
    void ApplyHit(const shared::DamageInfo& damageInfo);
    /// Adds the hit's item under the acid rule and deals its first tick.
    void AddDot(const std::shared_ptr<shared::DotItem>& dot);
    /// Once a second: every item ticks once, in order; spent items are dropped.
    void OnDotTimer();
    void StopDotTimer() noexcept;
    [[nodiscard]] bool TakesFullDamage(const shared::DamageInfo& damageInfo) const noexcept;

    const config::ZombieConfig& _config;
    const shared::DamageInfo::Factory& _damageFactory;
    engine::Scheduler& _scheduler;

    float _speed = 0.0F;
    shared::ZombieType _type = shared::ZombieType::Unknown;
    bool _isBoss = false;
    bignum::InfInt _health;
    bignum::InfInt _healthMax;
    /// Scratch of the resisted share, reused by every hit.
    bignum::InfInt _resistDamage;
    std::vector<std::shared_ptr<shared::DotItem>> _dots;
    /// The record every tick is dealt with, made at the first tick.
    shared::DamageInfo::Handle _tickDamage;
    engine::ScheduleHandle _dotTimer;
    ZombieController* _controller = nullptr;
};

}  // namespace gravetap::zombies
