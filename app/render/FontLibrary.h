// The bundled fonts by name ("DejaVuSans", "DejaVuSans-Bold": the file names without ".ttf"), each
// opened once per pixel size. Labels that name no font or an unknown one get the first font.
#pragma once

#include <SDL_ttf.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gravetap::app {

class FontLibrary {
public:
    static constexpr int MinPixelSize = 4;
    static constexpr int MaxPixelSize = 512;

    /// Every .ttf file of the folder, in name order; SDL_ttf must be initialised and stay so until
    /// the library is gone. Throws std::runtime_error when the folder holds no font.
    explicit FontLibrary(const std::filesystem::path& folder);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    /// The font at a pixel size clamped to the limits, or null when the file cannot be opened.
    [[nodiscard]] TTF_Font* Get(std::string_view name, int pixelSize);
    [[nodiscard]] std::size_t FaceCount() const noexcept { return _faces.size(); }

private:
    struct Face {
        std::string name;
        std::filesystem::path file;
    };
    struct OpenedFont {
        std::size_t face;
        int pixelSize;
        TTF_Font* font;
    };

    [[nodiscard]] std::size_t FaceIndex(std::string_view name) const noexcept;

    std::vector<Face> _faces;
    std::vector<OpenedFont> _opened;
};

}  // namespace gravetap::app
