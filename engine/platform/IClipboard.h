// The system's clipboard for text: SDL's in a window, one in memory when the game runs headless.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gravetap::engine {

class IClipboard {
public:
    virtual ~IClipboard() = default;
    /// The text on the clipboard; nothing when it holds none or cannot be read.
    [[nodiscard]] virtual std::optional<std::string> GetText() const = 0;
    /// False when the text could not be put there.
    virtual bool SetText(std::string_view text) = 0;
};

}  // namespace gravetap::engine
