// A RIFF WAV file's bytes for 16-bit mono samples: how synthesized clips reach a decoder that
// reads files, and how they can be written out to listen to.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace gravetap::app {

[[nodiscard]] std::vector<std::uint8_t> WaveBytes(std::span<const std::int16_t> samples, int sampleRate);

}  // namespace gravetap::app
