// The display settings from automation, as the display window sets them: each setting given takes
// that value, those left out stay.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gravetap::save {
class DisplaySettings;
}

namespace gravetap::app {

class DisplayOrders {
public:
    /// The settings must outlive this.
    explicit DisplayOrders(save::DisplaySettings& display) noexcept : _display(display) {}

    /// {"notation", "textSize", "palette": names, "reduceFlashing": bool}, at least one; replies the
    /// `display` state.
    [[nodiscard]] nlohmann::ordered_json Set(const nlohmann::ordered_json& command);

private:
    save::DisplaySettings& _display;
};

}  // namespace gravetap::app
