// An exported-save text with a correct checksum over whatever header and body it is given, for
// texts that pass the damage check and must be refused for what they say.
#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/files/Crc32.h"

namespace gravetap::tests {

inline std::string SignedSaveText(const std::string& header, const std::string& body) {
    const std::string text = header + "\n" + body + "\n";
    return fmt::format("{}CRC32 {:08x}\n", text, engine::Crc32::Of(text));
}

}  // namespace gravetap::tests
