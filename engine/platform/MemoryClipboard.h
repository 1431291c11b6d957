// The clipboard of a game without a desktop: the text lives as long as the run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/IClipboard.h"

namespace gravetap::engine {

class MemoryClipboard final : public IClipboard {
public:
    [[nodiscard]] std::optional<std::string> GetText() const override;
    bool SetText(std::string_view text) override;

private:
    std::optional<std::string> _text;
};

}  // namespace gravetap::engine
