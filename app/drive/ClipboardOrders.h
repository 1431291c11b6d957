// The headless clipboard from automation: read it, put a text on it, or put a file's text on it,
// as a player would paste a save carried from elsewhere.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gravetap::engine {
class IClipboard;
}  // namespace gravetap::engine

namespace gravetap::app {

class ClipboardOrders {
public:
    /// The clipboard must outlive this.
    explicit ClipboardOrders(engine::IClipboard& clipboard) noexcept : _clipboard(clipboard) {}

    /// {} reads; {"text": t} or {"file": path} (not both) sets first. Replies `text` (null: empty).
    [[nodiscard]] nlohmann::ordered_json Use(const nlohmann::ordered_json& command);

private:
    engine::IClipboard& _clipboard;
};

}  // namespace gravetap::app
