// Renders a clip description to 16-bit mono samples. Pure arithmetic on the description alone (the
// noise comes from a generator seeded by it), so the same description always gives the same bytes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "app/audio/ClipDescription.h"

namespace gravetap::app {

class ClipSynthesizer {
public:
    static constexpr int SampleRate = 44100;

    /// Renders into `samples`, replacing what was there (its capacity is reused).
    void Render(const ClipDescription& clip, std::vector<std::int16_t>& samples);

private:
    void RenderNote(const ClipLayer& layer, float semitones, std::uint32_t seed, std::span<float> out) const;

    std::vector<float> _mix;
};

}  // namespace gravetap::app
