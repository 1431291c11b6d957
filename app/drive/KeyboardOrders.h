// The keyboard as drive sees it: text typed into the field that has the keyboard (the one clicked
// last), and the Return key that ends the edit.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gravetap::engine {
class UiEventSystem;
}

namespace gravetap::app {

/// {"cmd":"type","text":"1500","enter":true}: refused when no field has the keyboard.
[[nodiscard]] nlohmann::ordered_json TypeText(engine::UiEventSystem& events, const nlohmann::ordered_json& command);

}  // namespace gravetap::app
