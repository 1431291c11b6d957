// Optional fields are the ones most clips leave alone (filters, vibrato, melodies); everything that
// shapes every note is required, so a forgotten envelope cannot pass as a silent clip.
#include "app/audio/ClipDescription.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/config/ConfigReader.h"

namespace gravetap::app {

namespace {

// Turns a JSON clip description into a ClipDescription, checking values as they are read. Load
// opens the file and hands it to Read, which takes the clip's length first because ReadLayer
// bounds a layer's times by it. Inside a layer the order matters too: the length limits attack,
// decay and release, and notes and step must be known before the layer's end is checked. A missing
// filter or vibrato field becomes 0, which the synthesizer takes as switched off.
float OptionalFloatInRange(const engine::ConfigReader& reader, std::string_view key, float minimum,
                           float maximum) {
    return reader.Has(key) ? reader.ReadFloatInRange(key, minimum, maximum) : 0.0F;
}

std::vector<float> ReadNotes(const engine::ConfigReader& reader) {
    const nlohmann::json& raw = reader.Raw("notes");
    // An empty list is refused here because ReadLayer subtracts 1 from the unsigned number of
    // notes.
    if (!raw.is_array() || raw.empty()) {
        reader.Fail("notes", "expected a non-empty array of semitone offsets");
    }
    std::vector<float> notes;
    notes.reserve(raw.size());
    for (std::size_t index = 0; index < raw.size(); ++index) {
        const nlohmann::json& note = raw[index];
        // The type is tested before the range, since get<double>() on a string would throw the
        // JSON library's own error instead of naming the entry.
        if (!note.is_number() || note.get<double>() < -48.0 || note.get<double>() > 48.0) {
            reader.Fail(fmt::format("notes[{}]", index), "expected a number of semitones from -48 to 48");
        }
        notes.push_back(note.get<float>());
    }
    return notes;
}

ClipLayer ReadLayer(const engine::ConfigReader& reader, float clipSeconds) {
    ClipLayer layer;
    layer.wave = reader.ReadEnum<Waveform>("wave");
    layer.start = reader.ReadFloatInRange("start", 0.0F, clipSeconds);
    layer.length = reader.ReadFloatInRange("length", 0.001F, clipSeconds);
    const float minimumFrequency = layer.wave == Waveform::Noise ? 0.0F : 1.0F;
    layer.frequency = reader.ReadFloatInRange("frequency", minimumFrequency, ClipDescription::MaxFrequency);
    layer.frequencyEnd = reader.ReadFloatInRange("frequencyEnd", minimumFrequency, ClipDescription::MaxFrequency);
    // RenderNote keeps a slide factor of 1 when the start is 0, so 0 to 800 would never slide,
    // while 800 to 0 would take the logarithm of 0.
    if ((layer.frequency == 0.0F) != (layer.frequencyEnd == 0.0F)) {
        reader.Fail("frequencyEnd", "white noise (frequency 0) cannot slide to a rate, nor a rate to white noise");
    }
    layer.level = reader.ReadFloatInRange("level", 0.0F, 1.0F);
    // Attack, decay and release are each limited to the length but their sum is not; where they
    // overlap, Envelope multiplies the release fade into the other stage.
    layer.attack = reader.ReadFloatInRange("attack", 0.0F, layer.length);
    layer.decay = reader.ReadFloatInRange("decay", 0.0F, layer.length);
    layer.sustain = reader.ReadFloatInRange("sustain", 0.0F, 1.0F);
    layer.release = reader.ReadFloatInRange("release", 0.0F, layer.length);
    layer.lowPass = OptionalFloatInRange(reader, "lowPass", 1.0F, ClipDescription::MaxFrequency);
    layer.highPass = OptionalFloatInRange(reader, "highPass", 1.0F, ClipDescription::MaxFrequency);
    layer.vibratoRate = OptionalFloatInRange(reader, "vibratoRate", 0.0F, 100.0F);
    layer.vibratoDepth = OptionalFloatInRange(reader, "vibratoDepth", 0.0F, 12.0F);
    if (reader.Has("notes")) {
        layer.notes = ReadNotes(reader);
        layer.step = reader.ReadFloatInRange("step", 0.001F, clipSeconds);
    }
    // The last note decides the end: start 0.5, step 0.2, four notes and length 0.3 give 0.5 + 0.6
    // + 0.3 = 1.4 s. The small tolerance below absorbs float rounding.
    const float end = layer.start + layer.step * static_cast<float>(layer.notes.size() - 1) + layer.length;
    if (end > clipSeconds + 1e-4F) {
        reader.Fail(layer.notes.size() > 1 ? "notes" : "length",
                    fmt::format("the layer ends at {} s, after the clip's {} s", end, clipSeconds));
    }
    reader.WarnUnreadKeys();
    return layer;
}

}  // namespace

ClipDescription ClipDescription::Read(const engine::ConfigReader& reader) {
    ClipDescription clip;
    clip.seconds = reader.ReadFloatInRange("seconds", 0.01F, MaxSeconds);
    clip.volume = reader.ReadFloatInRange("volume", 0.0F, 1.0F);
    clip.seed = static_cast<std::uint32_t>(reader.ReadIntAtLeast("seed", 1));
    const std::size_t count = reader.ArraySize("layers");
    if (count == 0) {
        reader.Fail("layers", "a clip needs at least one layer");
    }
    clip.layers.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        clip.layers.push_back(ReadLayer(reader.Item("layers", index), clip.seconds));
    }
    reader.WarnUnreadKeys();
    return clip;
}

ClipDescription ClipDescription::Load(const std::filesystem::path& file) {
    return Read(engine::ConfigReader::FromFile(file));
}

}  // namespace gravetap::app
