// Each note runs its own oscillator phase, envelope and filter state from zero, so a note sounds the
// same wherever it sits in the clip. Float arithmetic only, in a fixed order.
#include "app/audio/ClipSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gravetap::app {

namespace {

// Adds the notes of all layers into one float buffer, then converts the sum to 16-bit samples.
// Render places each note, derives its seed and hands RenderNote the matching stretch of the
// buffer. There each sample passes from oscillator or held noise through low-pass, high-pass,
// level and envelope, in that order. Volume and clipping are applied once at the end, so
// overlapping notes may exceed 1 in the mix.
constexpr double TwoPi = 2.0 * std::numbers::pi;

/// xorshift32: small, fast and the same on every platform.
class NoiseSource {
public:
    // A state of 0 would stay 0 through every shift and xor, so a zero seed is replaced by a
    // nonzero constant.
    explicit NoiseSource(std::uint32_t seed) noexcept : _state(seed != 0 ? seed : 0x6D2B79F5U) {}
    float Next() noexcept {
        _state ^= _state << 13U;
        _state ^= _state >> 17U;
        _state ^= _state << 5U;
        // Scales the 32-bit state to the range -1 to 1: 3221225472 / 2147483648 - 1 gives 0.5.
        return static_cast<float>(_state) / 2147483648.0F - 1.0F;
    }

private:
    std::uint32_t _state;
};

float Oscillator(Waveform wave, double phase) noexcept {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(TwoPi * cycle));
        case Waveform::Square:
            return cycle < 0.5 ? 1.0F : -1.0F;
        case Waveform::Saw:
            return static_cast<float>(2.0 * cycle - 1.0);
        case Waveform::Triangle:
            // Rises from -1 at cycle 0 to 1 at 0.5 and falls back, passing 0 at 0.25 and 0.75.
            return static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
        case Waveform::Noise:
            break;
    }
    return 0.0F;
}

/// Attack, decay to the sustain level, then a linear fade over the last `release` seconds.
float Envelope(const ClipLayer& layer, float time) noexcept {
    float level = layer.sustain;
    // A zero attack or decay makes its branch unreachable, so neither division below can be by
    // zero.
    if (time < layer.attack) {
        level = time / layer.attack;
    } else if (time < layer.attack + layer.decay) {
        // With attack 0.1, decay 0.2 and sustain 0.5, time 0.2 gives 1 - 0.5 * 0.1 / 0.2 = 0.75.
        level = 1.0F - (1.0F - layer.sustain) * (time - layer.attack) / layer.decay;
    }
    const float left = layer.length - time;
    if (layer.release > 0.0F && left < layer.release) {
        // The fade scales whatever level was reached, so a release that begins during attack or
        // decay makes no jump.
        level *= std::max(left, 0.0F) / layer.release;
    }
    return level;
}

/// The smoothing factor of a one-pole low-pass at `cutoff` Hz.
float OnePole(float cutoff) noexcept {
    // A cutoff of 1000 Hz gives about 0.133, the share of the remaining distance the filter covers
    // in each sample.
    return static_cast<float>(1.0 - std::exp(-TwoPi * static_cast<double>(cutoff) / ClipSynthesizer::SampleRate));
}

int SampleAt(float seconds) noexcept {
    return static_cast<int>(std::lround(static_cast<double>(seconds) * ClipSynthesizer::SampleRate));
}

}  // namespace

void ClipSynthesizer::Render(const ClipDescription& clip, std::vector<std::int16_t>& samples) {
    const int total = std::max(SampleAt(clip.seconds), 1);
    _mix.assign(static_cast<std::size_t>(total), 0.0F);
    for (std::size_t layerIndex = 0; layerIndex < clip.layers.size(); ++layerIndex) {
        const ClipLayer& layer = clip.layers[layerIndex];
        for (std::size_t noteIndex = 0; noteIndex < layer.notes.size(); ++noteIndex) {
            const int first = SampleAt(layer.start + layer.step * static_cast<float>(noteIndex));
            // Cuts a note at the clip's end. Start and length are rounded separately, so their sum
            // can pass the total even for a layer that was accepted.
            const int count = std::min(SampleAt(layer.length), total - first);
            // Also catches a note starting at or past the end, for which subspan would be given an
            // offset or size out of range.
            if (count <= 0) {
                continue;
            }
            // Unsigned wraparound is intended here: the seed only has to vary between layers and
            // notes and repeat for the same description.
            const auto seed = static_cast<std::uint32_t>(clip.seed * 2654435761U + layerIndex * 40503U + noteIndex);
            RenderNote(layer, layer.notes[noteIndex],
                       seed, std::span<float>(_mix).subspan(static_cast<std::size_t>(first),
                                                            static_cast<std::size_t>(count)));
        }
    }
    samples.resize(_mix.size());
    for (std::size_t index = 0; index < _mix.size(); ++index) {
        // Clamping comes before the conversion because a louder mix would not fit 16 bits; full
        // scale becomes 32767 or -32767.
        const float value = std::clamp(_mix[index] * clip.volume, -1.0F, 1.0F);
        samples[index] = static_cast<std::int16_t>(std::lround(value * 32767.0F));
    }
}

void ClipSynthesizer::RenderNote(const ClipLayer& layer, float semitones, std::uint32_t seed,
                                 std::span<float> out) const {
    // Twelve semitones double both frequencies, so the slide keeps its ratio at every pitch.
    const double transpose = std::exp2(static_cast<double>(semitones) / 12.0);
    const double startFrequency = layer.frequency * transpose;
    const double endFrequency = layer.frequencyEnd * transpose;
    // The exponential slide as one factor per sample: a multiplication instead of an exp each time.
    const double slide =
        startFrequency > 0.0
            ? std::exp(std::log(endFrequency / startFrequency) / (static_cast<double>(layer.length) * SampleRate))
            : 1.0;
    double slidFrequency = startFrequency;
    const float lowPass = layer.lowPass > 0.0F ? OnePole(layer.lowPass) : 0.0F;
    const float highPass = layer.highPass > 0.0F ? OnePole(layer.highPass) : 0.0F;
    NoiseSource noise(seed);
    double phase = 0.0;
    float held = noise.Next();
    float lowState = 0.0F;
    float highState = 0.0F;
    for (std::size_t index = 0; index < out.size(); ++index) {
        const double time = static_cast<double>(index) / SampleRate;
        // Vibrato bends this copy only; applied to slidFrequency it would pile up from sample to
        // sample.
        double frequency = slidFrequency;
        slidFrequency *= slide;
        if (layer.vibratoRate > 0.0F) {
            frequency *= std::exp2(layer.vibratoDepth * std::sin(TwoPi * layer.vibratoRate * time) / 12.0);
        }
        float value = 0.0F;
        if (layer.wave == Waveform::Noise) {
            // A drawing rate below the sample rate holds each value, which darkens the noise.
            const double before = phase;
            // At 11025 Hz the phase grows by 0.25, so every fourth sample draws a new value; rate
            // 0 steps a whole cycle and draws each time.
            phase += frequency > 0.0 ? frequency / SampleRate : 1.0;
            if (std::floor(phase) != std::floor(before)) {
                held = noise.Next();
            }
            value = held;
        } else {
            value = Oscillator(layer.wave, phase);
            phase += frequency / SampleRate;
        }
        if (lowPass > 0.0F) {
            lowState += lowPass * (value - lowState);
            value = lowState;
        }
        if (highPass > 0.0F) {
            // The high-pass tracks the slow part of the signal with a low-pass of its own and
            // subtracts it.
            highState += highPass * (value - highState);
            value -= highState;
        }
        out[index] += value * layer.level * Envelope(layer, static_cast<float>(time));
    }
}

}  // namespace gravetap::app
