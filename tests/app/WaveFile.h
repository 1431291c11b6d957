// A clip file for the sound tests: one second of a quiet square wave, written where a test asks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace gravetap::tests {

/// One second of a quiet square wave, 16-bit mono at 22050 Hz.
inline void WriteWave(const std::filesystem::path& file) {
    constexpr std::uint32_t rate = 22050;
    constexpr std::uint32_t samples = rate;
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
    const auto u16 = [&](std::uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); };
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t sample = 0; sample < samples; ++sample) {
        u16(static_cast<std::uint16_t>((sample / 50) % 2 == 0 ? 2000 : 63535));
    }
}

}  // namespace gravetap::tests
