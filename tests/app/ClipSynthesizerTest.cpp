// The clip synthesizer: the same description gives the same bytes however often and in whatever
// order clips are rendered; pitch, length, envelope and clipping come out as described; every
// shipped clip renders to sound of its stated length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ShippedData.h"
#include "app/audio/ClipDescription.h"
#include "app/audio/ClipLibrary.h"
#include "app/audio/ClipSynthesizer.h"
#include "engine/config/ConfigReader.h"

namespace gravetap::app {
namespace {

// Renders clip descriptions to 16-bit samples and checks the numbers against values worked out by
// hand. Describe turns JSON text into a description and Render passes it through a new
// synthesizer. Tests about leftover state instead keep one synthesizer and one sample buffer
// across several clips. Sample positions follow from 44100 samples a second, so a change of rate
// would move the fixed windows used here.
ClipDescription Describe(const std::string& text) {
    return ClipDescription::Read(engine::ConfigReader::FromText(text, "clip.json"));
}

// A new synthesizer for each call gives a reference result that no earlier clip can have
// influenced.
std::vector<std::int16_t> Render(const ClipDescription& clip) {
    ClipSynthesizer synthesizer;
    std::vector<std::int16_t> samples;
    synthesizer.Render(clip, samples);
    return samples;
}

// Combines noise, both filters, vibrato and stepped notes, so that state carried over in one of
// them would change the bytes.
const char* const NoisyRoar = R"({"seconds": 0.5, "volume": 0.8, "seed": 9, "layers": [
    {"wave": "Saw", "start": 0, "length": 0.5, "frequency": 90, "frequencyEnd": 60, "level": 0.6,
     "attack": 0.05, "decay": 0.1, "sustain": 0.7, "release": 0.2, "lowPass": 900, "vibratoRate": 7, "vibratoDepth": 1},
    {"wave": "Noise", "start": 0.1, "length": 0.3, "frequency": 2000, "frequencyEnd": 900, "level": 0.4,
     "attack": 0.01, "decay": 0.1, "sustain": 0.5, "release": 0.1, "highPass": 200, "notes": [0, 5], "step": 0.1}]})";

TEST(ClipSynthesizer, TheSameDescriptionGivesTheSameBytesWhateverWasRenderedBefore) {
    const ClipDescription roar = Describe(NoisyRoar);
    const std::vector<std::int16_t> first = Render(roar);

    ClipSynthesizer reused;
    std::vector<std::int16_t> samples;
    // The earlier clip is longer and ends in the same buffer, so the second render must both
    // shorten the buffer to half a second and overwrite its contents.
    reused.Render(Describe(R"({"seconds": 2, "volume": 1, "seed": 4, "layers": [{"wave": "Noise", "start": 0,
        "length": 2, "frequency": 0, "frequencyEnd": 0, "level": 1, "attack": 0, "decay": 0, "sustain": 1,
        "release": 0}]})"),
                  samples);
    reused.Render(roar, samples);
    EXPECT_EQ(samples, first) << "a longer clip rendered before leaves nothing behind";
    EXPECT_EQ(Render(Describe(NoisyRoar)), first) << "read again from its text";

    ClipDescription reseeded = roar;
    reseeded.seed = 10;
    EXPECT_NE(Render(reseeded), first) << "the seed picks the noise";
}

TEST(ClipSynthesizer, PitchLengthAndEnvelopeComeOutAsDescribed) {
    // 441 Hz for half a second: 220.5 cycles, so about 220 rises through zero.
    const std::vector<std::int16_t> tone = Render(Describe(R"({"seconds": 0.5, "volume": 0.5, "seed": 1,
        "layers": [{"wave": "Sine", "start": 0, "length": 0.5, "frequency": 441, "frequencyEnd": 441,
        "level": 1, "attack": 0, "decay": 0, "sustain": 1, "release": 0.1}]})"));
    ASSERT_EQ(tone.size(), 22050U);
    int rises = 0;
    for (std::size_t index = 1; index < tone.size(); ++index) {
        // Counts steps from a negative sample to zero or above. The tone's own start at zero has
        // no sample before it and is not counted.
        rises += tone[index - 1] < 0 && tone[index] >= 0 ? 1 : 0;
    }
    EXPECT_NEAR(rises, 220, 1);
    const auto peak = [&](std::size_t from, std::size_t to) {
        int most = 0;
        for (std::size_t index = from; index < to; ++index) {
            most = std::max(most, std::abs(static_cast<int>(tone[index])));
        }
        return most;
    };
    // Half of full scale is 0.5 x 32767, about 16384. The window of 4410 samples is a tenth of a
    // second, some 44 cycles, enough to meet a crest closely.
    EXPECT_NEAR(peak(0, 4410), 16384, 40) << "full level times the clip's volume of 0.5";
    // The release takes the last 0.1 of 0.5 seconds and so begins at sample 17640, where this
    // window has to stop.
    EXPECT_NEAR(peak(11025, 17640), 16384, 40) << "sustained until the release";
    // The last 44 samples are one millisecond. An even fade from 16384 over 4410 samples would
    // have about 163 left there, under the limit of 200.
    EXPECT_LT(peak(22006, 22050), 200) << "the release fades to silence at the end";

    const std::vector<std::int16_t> late = Render(Describe(R"({"seconds": 0.2, "volume": 1, "seed": 1,
        "layers": [{"wave": "Square", "start": 0.1, "length": 0.1, "frequency": 200, "frequencyEnd": 200,
        "level": 0.5, "attack": 0, "decay": 0, "sustain": 1, "release": 0}]})"));
    // The layer starts at 0.1 seconds, sample 4410. The check stops ten samples earlier to leave
    // room for rounding.
    EXPECT_TRUE(std::all_of(late.begin(), late.begin() + 4400, [](std::int16_t s) { return s == 0; }))
        << "nothing before the layer's start";
}

TEST(ClipSynthesizer, LayersLouderThanFullScaleClipInsteadOfWrappingAround) {
    const std::vector<std::int16_t> loud = Render(Describe(R"({"seconds": 0.1, "volume": 1, "seed": 1,
        "layers": [
        {"wave": "Square", "start": 0, "length": 0.1, "frequency": 100, "frequencyEnd": 100, "level": 1,
         "attack": 0, "decay": 0, "sustain": 1, "release": 0},
        {"wave": "Square", "start": 0, "length": 0.1, "frequency": 100, "frequencyEnd": 100, "level": 1,
         "attack": 0, "decay": 0, "sustain": 1, "release": 0}]})"));
    // The two equal square waves add up to twice full scale. Wrapped to 16 bits, 65534 would
    // become -2; clipping holds it at 32767, and the lower limit is the symmetric -32767, not
    // -32768.
    EXPECT_EQ(*std::max_element(loud.begin(), loud.end()), 32767);
    EXPECT_EQ(*std::min_element(loud.begin(), loud.end()), -32767);
}

TEST(ClipSynthesizer, EveryShippedClipRendersSoundOfItsLength) {
    const ClipLibrary library = ClipLibrary::Load(ShippedDataDir() / ClipLibrary::FolderName);
    ASSERT_FALSE(library.Entries().empty());
    ClipSynthesizer synthesizer;
    std::vector<std::int16_t> samples;
    for (const ClipLibrary::Entry& entry : library.Entries()) {
        synthesizer.Render(entry.description, samples);
        // One sample of tolerance covers a length in seconds that does not give a whole number of
        // samples.
        EXPECT_NEAR(static_cast<double>(samples.size()), entry.description.seconds * ClipSynthesizer::SampleRate, 1.0)
            << entry.name;
        // Samples are compared by magnitude because the loudest one may be negative.
        const int peak = std::abs(static_cast<int>(*std::max_element(
            samples.begin(), samples.end(), [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); })));
        EXPECT_GT(peak, 1000) << entry.name << " is all but silent";
    }
}

}  // namespace
}  // namespace gravetap::app
