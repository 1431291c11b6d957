// The desktop's (or the browser's) clipboard through SDL; it needs SDL's video started.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/IClipboard.h"

namespace gravetap::app {

class SdlClipboard final : public engine::IClipboard {
public:
    [[nodiscard]] std::optional<std::string> GetText() const override;
    /// A failure is logged.
    bool SetText(std::string_view text) override;
};

}  // namespace gravetap::app
