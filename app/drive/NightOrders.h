// Starting and ending the night from automation, as the night button and the night's end window
// do: every check comes first, so a refused order throws a CommandError and changes nothing.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gravetap::root {
class GameInstaller;
}  // namespace gravetap::root

namespace gravetap::app {

class NightOrders {
public:
    /// The game must outlive this.
    explicit NightOrders(root::GameInstaller& game) noexcept : _game(game) {}

    /// {"step":"start"} or {"step":"end"}. Replies the night's state; after the end also the
    /// `medals` and `boxes` it gave.
    [[nodiscard]] nlohmann::ordered_json Night(const nlohmann::ordered_json& command);
    /// Throws, saying why, unless a night can be started now (with an ad while the lock runs).
    void CheckOffered() const;

private:
    nlohmann::ordered_json Start();
    nlohmann::ordered_json End();

    root::GameInstaller& _game;
};

}  // namespace gravetap::app
