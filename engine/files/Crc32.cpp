// Table-driven, reflected polynomial 0xEDB88320; the table is built at compile time.
#include "engine/files/Crc32.h"

#include <array>

namespace gravetap::engine {

namespace {

// Each entry is what eight single-bit steps make of one byte value. Index 128 shifts down to 1 in
// seven steps, and the eighth gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t index = 0; index < table.size(); ++index) {
        std::uint32_t value = index;
        for (int bit = 0; bit < 8; ++bit) {
            value = (value & 1U) != 0 ? 0xEDB88320U ^ (value >> 1U) : value >> 1U;
        }
        table[index] = value;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> Table = MakeTable();

}  // namespace

void Crc32::Update(std::string_view bytes) noexcept {
    for (const char byte : bytes) {
        // Handles eight bits per lookup. _state stays uninverted, as Value() complements only its
        // result, so more bytes can follow a Value() call.
        _state = Table[(_state ^ static_cast<unsigned char>(byte)) & 0xFFU] ^ (_state >> 8U);
    }
}

// Empty text gives 0, the complement of the untouched starting state.
std::uint32_t Crc32::Of(std::string_view bytes) noexcept {
    Crc32 crc;
    crc.Update(bytes);
    return crc.Value();
}

}  // namespace gravetap::engine
