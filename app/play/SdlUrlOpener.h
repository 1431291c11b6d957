// Opens links with the desktop's own handler (the mail program for a mailto: link) through SDL.
#pragma once

#include <string_view>

#include "game/windows/IUrlOpener.h"

namespace gravetap::app {

class SdlUrlOpener final : public windows::IUrlOpener {
public:
    /// A failure (no handler on this desktop) is logged.
    void OpenURL(std::string_view url) override;
};

}  // namespace gravetap::app
