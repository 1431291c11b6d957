// One synthesizer renders every clip in turn, so its scratch buffers are allocated once.
#include "app/audio/ClipLibrary.h"

#include <algorithm>
#include <system_error>

#include "app/audio/ClipSynthesizer.h"
#include "app/audio/IAudio.h"
#include "engine/config/ConfigError.h"

namespace gravetap::app {

// Loads the .json descriptions of one folder and renders them into an audio output. Paths are
// sorted before loading, so an entry's index does not depend on the order the directory lists
// them, and each clip is named by its file's stem. SynthesizeInto walks the entries and lends one
// synthesizer and one sample buffer to SynthesizeClipInto, which a caller can also drive clip by
// clip.
ClipLibrary ClipLibrary::Load(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (item.is_regular_file() && item.path().extension() == ".json") {
            files.push_back(item.path());
        }
    }
    // Tested before the empty check: a folder that cannot be opened yields no items either, and
    // would otherwise be reported as empty.
    if (error) {
        throw engine::ConfigError(folder.string(), "", "cannot read the sound folder: " + error.message());
    }
    if (files.empty()) {
        throw engine::ConfigError(folder.string(), "", "the sound folder holds no clip descriptions");
    }
    std::sort(files.begin(), files.end());
    ClipLibrary library;
    library._entries.reserve(files.size());
    for (const std::filesystem::path& file : files) {
        library._entries.push_back(Entry{file.stem().string(), ClipDescription::Load(file)});
    }
    return library;
}

bool ClipLibrary::SynthesizeInto(IAudio& audio) const {
    ClipSynthesizer synthesizer;
    std::vector<std::int16_t> samples;
    bool allLoaded = true;
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        // The call stands left of &&, so one refused clip does not keep later ones from loading.
        allLoaded = SynthesizeClipInto(index, synthesizer, samples, audio) && allLoaded;
    }
    return allLoaded;
}

bool ClipLibrary::SynthesizeClipInto(std::size_t index, ClipSynthesizer& synthesizer,
                                     std::vector<std::int16_t>& samples, IAudio& audio) const {
    const Entry& entry = _entries.at(index);
    synthesizer.Render(entry.description, samples);
    return audio.LoadClipSamples(entry.name, samples, ClipSynthesizer::SampleRate);
}

}  // namespace gravetap::app
