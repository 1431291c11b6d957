// How one synthesized clip sounds: layers of oscillators or noise, each a run of notes under an
// envelope and optional filters, mixed and scaled. Read from data/sounds/<clip>.json; every wrong
// value stops the start naming the file and the field.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {
class ConfigReader;
}  // namespace gravetap::engine

namespace gravetap::app {

enum class Waveform : std::int32_t { Sine, Square, Saw, Triangle, Noise };

struct ClipLayer {
    Waveform wave = Waveform::Sine;
    float start = 0.0F;          ///< seconds from the clip's start to the first note
    float length = 0.0F;         ///< seconds each note lasts, release included
    float frequency = 0.0F;      ///< Hz at a note's start; for noise the rate new values are drawn, 0 every sample
    float frequencyEnd = 0.0F;   ///< Hz at a note's end; the pitch slides exponentially between the two
    float level = 1.0F;          ///< 0..1
    float attack = 0.0F;         ///< seconds to full level
    float decay = 0.0F;          ///< seconds from full level down to the sustain level
    float sustain = 1.0F;        ///< 0..1 of the full level
    float release = 0.0F;        ///< seconds of fade at the note's end
    float lowPass = 0.0F;        ///< Hz, 0 for none
    float highPass = 0.0F;       ///< Hz, 0 for none
    float vibratoRate = 0.0F;    ///< Hz, 0 for none
    float vibratoDepth = 0.0F;   ///< semitones either side
    float step = 0.0F;           ///< seconds between note starts
    std::vector<float> notes{0.0F};  ///< semitones above `frequency`, one note each
};

struct ClipDescription {
    static constexpr float MaxSeconds = 30.0F;
    static constexpr float MaxFrequency = 20000.0F;

    float seconds = 0.0F;        ///< the clip's length
    float volume = 1.0F;         ///< 0..1, applied to the mix
    std::uint32_t seed = 1;      ///< the noise's seed: the same description gives the same samples
    std::vector<ClipLayer> layers;

    [[nodiscard]] static ClipDescription Read(const engine::ConfigReader& reader);
    [[nodiscard]] static ClipDescription Load(const std::filesystem::path& file);
};

}  // namespace gravetap::app

template <>
struct gravetap::engine::EnumTraits<gravetap::app::Waveform> {
    using Type = gravetap::app::Waveform;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::Sine, "Sine"},   EnumEntry<Type>{Type::Square, "Square"},
        EnumEntry<Type>{Type::Saw, "Saw"},     EnumEntry<Type>{Type::Triangle, "Triangle"},
        EnumEntry<Type>{Type::Noise, "Noise"},
    };
};
