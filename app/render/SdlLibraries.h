// SDL, SDL_ttf and SDL_image initialised for as long as the object lives. Drawing onto a software
// surface needs no SDL subsystem at all, so headless runs pass no flags and touch no video driver.
#pragma once

#include <cstdint>

namespace gravetap::app {

class SdlLibraries {
public:
    /// SDL_INIT_* flags; throws std::runtime_error naming SDL's error when a library will not start.
    explicit SdlLibraries(std::uint32_t sdlFlags = 0);
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
    ~SdlLibraries();
};

}  // namespace gravetap::app
