// The CRC-32 of IEEE 802.3 (the one of zip and PNG), for telling a damaged text from a whole one.
#pragma once

#include <cstdint>
#include <string_view>

namespace gravetap::engine {

class Crc32 {
public:
    /// Feeds more bytes; the value is the same however the text is split.
    void Update(std::string_view bytes) noexcept;
    [[nodiscard]] std::uint32_t Value() const noexcept { return ~_state; }

    [[nodiscard]] static std::uint32_t Of(std::string_view bytes) noexcept;

private:
    std::uint32_t _state = 0xFFFFFFFFU;
};

}  // namespace gravetap::engine
