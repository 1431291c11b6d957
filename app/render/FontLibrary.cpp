// Fonts are opened lazily: a label at a new size costs one open, later frames only a lookup.
#include "app/render/FontLibrary.h"

#include <algorithm>
#include <stdexcept>

#include "engine/logging/Log.h"

namespace gravetap::app {

// Lists the folder's fonts once, then opens them on demand and owns every handle until
// destruction. Get turns the name into a face index, clamps the size and searches the opened
// entries before opening a file, so callers must not close what they receive.
FontLibrary::FontLibrary(const std::filesystem::path& folder) {
    // With the error code, a folder that cannot be opened yields an empty range and ends in the
    // exception below.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".ttf") {
            _faces.push_back(Face{entry.path().stem().string(), entry.path()});
        }
    }
    if (_faces.empty()) {
        throw std::runtime_error("no .ttf font in " + folder.string());
    }
    // Directory order is unspecified; sorting fixes which face is index 0, the fallback for
    // unknown names. It must precede Get, whose entries store indices.
    std::sort(_faces.begin(), _faces.end(),
              [](const Face& left, const Face& right) { return left.name < right.name; });
    _opened.reserve(32);
}

FontLibrary::~FontLibrary() {
    for (const OpenedFont& opened : _opened) {
        if (opened.font != nullptr) {
            TTF_CloseFont(opened.font);
        }
    }
}

std::size_t FontLibrary::FaceIndex(std::string_view name) const noexcept {
    for (std::size_t index = 0; index < _faces.size(); ++index) {
        if (_faces[index].name == name) {
            return index;
        }
    }
    return 0;
}

TTF_Font* FontLibrary::Get(std::string_view name, int pixelSize) {
    const std::size_t face = FaceIndex(name);
    // Clamping before the lookup lets requests for 2 and 4 pixels share one entry.
    const int size = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    for (const OpenedFont& opened : _opened) {
        if (opened.face == face && opened.pixelSize == size) {
            return opened.font;
        }
    }
    TTF_Font* font = TTF_OpenFont(_faces[face].file.c_str(), size);
    if (font == nullptr) {
        // Remembered as missing, so that a broken file is reported once, not every frame.
        engine::Log::Error("FontLibrary: cannot open {} at {} px: {}", _faces[face].file.string(), size,
                           TTF_GetError());
    }
    _opened.push_back(OpenedFont{face, size, font});
    return font;
}

}  // namespace gravetap::app
