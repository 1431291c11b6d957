// Every clip of the game, described in a folder of JSON files (one per clip, named after it) and
// synthesized once at start into the sound output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/audio/ClipDescription.h"

namespace gravetap::app {

class ClipSynthesizer;
class IAudio;

class ClipLibrary {
public:
    struct Entry {
        std::string name;
        ClipDescription description;
    };

    /// Beside the configuration folder.
    static constexpr const char* FolderName = "sounds";

    /// Reads every .json file of the folder, in name order. Throws engine::ConfigError naming the
    /// file and the field for a wrong description, or the folder when it is missing or empty.
    [[nodiscard]] static ClipLibrary Load(const std::filesystem::path& folder);

    /// Renders every clip and loads it into `audio`; false when the output refused one (logged).
    bool SynthesizeInto(IAudio& audio) const;
    /// Renders the clip at `index` of Entries() with `synthesizer` into `samples` (both reused clip
    /// after clip) and loads it into `audio`; false when the output refused it (logged).
    bool SynthesizeClipInto(std::size_t index, ClipSynthesizer& synthesizer, std::vector<std::int16_t>& samples,
                            IAudio& audio) const;

    [[nodiscard]] const std::vector<Entry>& Entries() const noexcept { return _entries; }

private:
    std::vector<Entry> _entries;
};

}  // namespace gravetap::app
