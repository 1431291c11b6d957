// The whole save as one text to carry to another device: a header naming the game and the format,
// the files as one line of JSON, and a CRC-32 over both. Reading it back refuses anything that is
// not exactly such a text of this game's own save files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "game/save/SaveFileSet.h"

namespace gravetap::save {

class SaveTransfer {
public:
    static constexpr std::string_view Header = "GRAVETAP-SAVE";
    static constexpr int Version = 1;
    /// Far beyond any real save (a few kilobytes) and small enough to hold in memory twice.
    static constexpr std::size_t MaxTextBytes = std::size_t{4} * 1024 * 1024;

    enum class Refusal {
        TooLarge,     ///< more than MaxTextBytes
        Foreign,      ///< no header of this game
        Version,      ///< this game's, but a format it cannot read
        Damaged,      ///< the checksum or the body does not hold
        Empty,        ///< no save file in it
        Escaping,     ///< a file name that is a path
        Unknown,      ///< a file name the game does not save
        NotSaveFile,  ///< a file that is no JSON object
    };

    struct Refused {
        Refusal refusal;
        /// The file at fault, for the last three.
        std::string file;
    };

    using Result = std::variant<SaveFileSet::Files, Refused>;

    [[nodiscard]] static std::string Export(const SaveFileSet::Files& files);
    /// The files of `text`, checked against `saves`' names; surrounding blank space is ignored.
    [[nodiscard]] static Result Import(std::string_view text, const SaveFileSet& saves);
};

}  // namespace gravetap::save
