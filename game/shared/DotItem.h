// Damage over time carried by one shot. One item is shared by every zombie the shot hit and every
// zombie that walks into the puddle it left: each holder's tick shortens the same Duration. Items
// and their shared counts come from the Factory's free lists and go back there when the last
// holder lets go, so that a steady fight of burning shots allocates nothing.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/pool/BlockPool.h"
#include "game/bignum/InfInt.h"
#include "game/shared/DamageType.h"
#include "game/shared/DotSettings.h"

namespace gravetap::shared {

class DotItem {
    /// Items given back, waiting to be handed out again.
    struct Pool {
        /// Room for the items alive at once in a full fight before anything grows.
        static constexpr std::size_t InitialRoom = 64;

        Pool() { free.reserve(InitialRoom); }

        std::vector<std::unique_ptr<DotItem>> free;
        std::size_t made = 0;
    };

public:
    DotItem(shared::DamageType damageType, float duration, const bignum::InfInt& dps);
    DotItem(const DotItem&) = delete;
    DotItem& operator=(const DotItem&) = delete;

    shared::DamageType DamageType = shared::DamageType::None;  ///< kind of damage of each tick
    float Duration = 0.0F;                                     ///< seconds, one tick each, left to run
    bignum::InfInt DPS;                                        ///< damage of one tick

    /// One tick has run: exactly one second less.
    void DecreaseDuration() noexcept { Duration -= 1.0F; }

    /// Puts an item whose last holder let go back on its pool's list, keeping its DPS's capacity.
    class Recycler {
    public:
        explicit Recycler(std::shared_ptr<Pool> pool) noexcept : _pool(std::move(pool)) {}
        void operator()(DotItem* item) const noexcept;

    private:
        std::shared_ptr<Pool> _pool;
    };

    class Factory {
    public:
        [[nodiscard]] std::shared_ptr<DotItem> Create(shared::DamageType damageType, float duration,
                                                      const bignum::InfInt& dps) const;
        /// The item an attacker's Dot weapon adds to one shot: a tick is damagePercent of the hit's
        /// damage, at least 1, so that even the weakest shot burns.
        [[nodiscard]] std::shared_ptr<DotItem> CreateForHit(shared::DamageType damageType,
                                                            const bignum::InfInt& hitDamage,
                                                            const shared::DotSettings& settings) const;

    private:
        // Behind a pointer so that the const Create can reuse items (the game is single-threaded)
        // and so that items let go after the Factory is gone still find their pool.
        std::shared_ptr<Pool> _pool = std::make_shared<Pool>();
        /// The shared counts of the items.
        std::shared_ptr<engine::BlockPool> _counts = std::make_shared<engine::BlockPool>(Pool::InitialRoom);
    };
};

}  // namespace gravetap::shared
