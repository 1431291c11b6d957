// The zombie effects' pools behind one service: an effect of a kind taken and initialised, or given
// back under the pools' effect container. Kinds without an effect of their own give none.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/shared/ZombieFX.h"
#include "game/zombies/ZombieFXController.h"

namespace gravetap::config {
struct ObjectPoolConfig;
}  // namespace gravetap::config

namespace gravetap::shared {
class ObjectPoolContainers;
class PoolContainer;
}  // namespace gravetap::shared


namespace gravetap::zombies {

class ZombieFXPool {
public:
    static constexpr std::string_view GetFXDefaultError = "ZombieFXPool GetFX case DEFAULT";
    static constexpr std::string_view ReturnFXDefaultError = "ZombieFXPool ReturnFX case DEFAULT";

    /// Binds the eleven effect pools into `pools`, in the game's order, with the sizes of `config`
    /// and their objects under the zombie-effect container. Effects are made from `context`, which
    /// is copied; what it refers to must outlive the pools. Throws std::logic_error when one of
    /// them is already bound.
    static void BindPools(shared::PoolContainer& pools, const config::ObjectPoolConfig& config,
                          const shared::ObjectPoolContainers& containers, const ZombieFXServices& context);

    /// The pools must already be bound; everything given must outlive the service.
    ZombieFXPool(shared::PoolContainer& pools, const shared::ObjectPoolContainers& containers,
                 const config::ZombieConfig& config);
    ZombieFXPool(const ZombieFXPool&) = delete;
    ZombieFXPool& operator=(const ZombieFXPool&) = delete;
    ~ZombieFXPool() = default;

    /// An effect of `type`, initialised with this pool and its type; null for Armor and Basic, and
    /// null with an error for Explosion, Unknown and values of no kind.
    [[nodiscard]] ZombieFXController* GetFX(shared::ZombieFX type);
    /// Back under the effect container at its origin, unturned, at the ordinary effect scale, then
    /// to the pool of its recorded type; an effect not taken (already back) is left alone.
    void ReturnFX(ZombieFXController& fx);

    /// Effects of `type` lent out now; 0 for kinds without a pool.
    [[nodiscard]] std::size_t ActiveCount(shared::ZombieFX type) const noexcept;

private:
    /// One kind's pool without its element type, so that the kinds fit one table.
    struct KindPool {
        void* pool = nullptr;
        ZombieFXController* (*take)(void* pool) = nullptr;
        void (*give)(void* pool, ZombieFXController& fx) = nullptr;
        std::size_t (*activeCount)(const void* pool) = nullptr;
    };
    static constexpr std::size_t KindCount = 14;

    template <typename T>
    void Register(shared::PoolContainer& pools, shared::ZombieFX type);
    [[nodiscard]] const KindPool* Find(shared::ZombieFX type) const noexcept;

    const shared::ObjectPoolContainers& _containers;
    const config::ZombieConfig& _zombieConfig;
    std::array<KindPool, KindCount> _kinds{};
};

}  // namespace gravetap::zombies
