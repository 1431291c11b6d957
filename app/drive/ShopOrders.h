// Buying upgrade offers from automation, the way the shop sells them: every check comes first, so a
// refused order throws a CommandError and changes nothing.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gravetap::root {
class GameInstaller;
}  // namespace gravetap::root

namespace gravetap::app {

class ShopOrders {
public:
    /// The game must outlive this.
    explicit ShopOrders(root::GameInstaller& game) noexcept : _game(game) {}

    /// {"offer":"12.0"} (or {"offer":{"id":12,"link":0}}): a visible, unlocked, affordable offer.
    /// The gold and medal lists are topped up as an opened shop tops them up, before the purchase
    /// and after it. Replies the offer as bought, the currency left and, for a time travel, its
    /// length in seconds.
    [[nodiscard]] nlohmann::ordered_json Buy(const nlohmann::ordered_json& command);

private:
    void TopUp();

    root::GameInstaller& _game;
};

}  // namespace gravetap::app
