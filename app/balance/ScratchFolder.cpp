// A random name, made with create_directory so that two runs at once never share a folder.
#include "app/balance/ScratchFolder.h"

#include <fmt/format.h>

#include <random>
#include <system_error>

namespace gravetap::app {

ScratchFolder::ScratchFolder() {
    std::random_device entropy;
    const std::filesystem::path root = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 16; ++attempt) {
        _path = root / fmt::format("gravetap-{:08x}{:08x}", entropy(), entropy());
        if (std::filesystem::create_directory(_path)) {
            return;
        }
    }
    // Never adopt a folder that was there before: it would be removed at the end.
    throw std::filesystem::filesystem_error("no fresh temporary folder", root,
                                            std::make_error_code(std::errc::file_exists));
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace gravetap::app
