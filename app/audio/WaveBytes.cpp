// Little-endian fields written byte by byte, so the bytes are the same on any host.
#include "app/audio/WaveBytes.h"

#include <string_view>

namespace gravetap::app {

namespace {

void Put(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int index = 0; index < size; ++index) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8U * static_cast<unsigned>(index))));
    }
}

void PutTag(std::vector<std::uint8_t>& bytes, std::string_view tag) {
    for (const char letter : tag) {
        bytes.push_back(static_cast<std::uint8_t>(letter));
    }
}

}  // namespace

std::vector<std::uint8_t> WaveBytes(std::span<const std::int16_t> samples, int sampleRate) {
    constexpr std::uint32_t HeaderSize = 44;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(HeaderSize + dataSize);
    PutTag(bytes, "RIFF");
    Put(bytes, HeaderSize - 8 + dataSize, 4);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put(bytes, 16, 4);        // the format chunk's size
    Put(bytes, 1, 2);         // PCM
    Put(bytes, 1, 2);         // mono
    Put(bytes, rate, 4);
    Put(bytes, rate * 2, 4);  // bytes per second
    Put(bytes, 2, 2);         // bytes per frame
    Put(bytes, 16, 2);        // bits per sample
    PutTag(bytes, "data");
    Put(bytes, dataSize, 4);
    for (const std::int16_t sample : samples) {
        Put(bytes, static_cast<std::uint16_t>(sample), 2);
    }
    return bytes;
}

}  // namespace gravetap::app
