// The headless game with what drawing it takes: SDL's libraries and the bundled fonts, for the tests
// that render it offscreen.
#pragma once

#include "app/render/FontLibrary.h"
#include "app/render/SdlLibraries.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::tests {

class DrawnGame : public HeadlessGame {
public:
    using HeadlessGame::HeadlessGame;

    app::SdlLibraries sdl;
    app::FontLibrary fonts{DataRoot() / "fonts"};
};

}  // namespace gravetap::tests
