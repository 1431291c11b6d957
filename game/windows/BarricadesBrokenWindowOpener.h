// Opens the barricades-broken window through the window manager, for the barricades below it.
#pragma once

#include "game/combat/IBarricadesBrokenWindowOpener.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/BarricadesBrokenWindow.h"

namespace gravetap::windows {

class BarricadesBrokenWindowOpener final : public combat::IBarricadesBrokenWindowOpener {
public:
    /// The manager must outlive the opener.
    explicit BarricadesBrokenWindowOpener(ui::WindowsManager& windows) noexcept : _windows(windows) {}

    void OpenBarricadesBrokenWindow() override { _windows.ShowWindow<BarricadesBrokenWindow>(); }

private:
    ui::WindowsManager& _windows;
};

}  // namespace gravetap::windows
