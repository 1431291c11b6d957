// The composition root: builds every service of the game in dependency order, owns them for the
// game's life, starts them in registration order and tears them down at the end.
#pragma once

#include <memory>
#include <vector>

#include "game/core/GamePlatform.h"
#include "game/core/IDisposable.h"
#include "game/core/IInitializable.h"
#include "game/core/LogHandler.h"
#include "game/core/Signals.h"
#include "game/core/config/BuildConfig.h"
#include "game/core/config/GameConfig.h"
#include "game/save/ProfileManager.h"
#include "game/save/SaveManager.h"

namespace gravetap::core {

class GameInstaller {
public:
    static constexpr int TargetFrameRate = 60;

    explicit GameInstaller(GamePlatform platform);
    GameInstaller(const GameInstaller&) = delete;
    GameInstaller& operator=(const GameInstaller&) = delete;
    /// Disposes what was initialised and destroys services in reverse construction order.
    ~GameInstaller();

    /// Loads the configuration and constructs every service. Throws engine::ConfigError when an
    /// authored file is missing or wrong; nothing is started then.
    void InstallBindings();
    /// Calls Initialize on every service registered for it, in registration order (saves load here).
    void Initialize();
    /// Calls Dispose on every initialised service, in reverse order. Harmless when called twice.
    void Dispose();

    [[nodiscard]] Signals& GetSignals() noexcept { return *_signals; }
    [[nodiscard]] const GameConfig& GetGameConfig() const noexcept { return *_gameConfig; }
    [[nodiscard]] const BuildConfig& GetBuildConfig() const noexcept { return *_buildConfig; }
    [[nodiscard]] save::ProfileManager& GetProfileManager() noexcept { return *_profileManager; }
    [[nodiscard]] save::SaveManager& GetSaveManager() noexcept { return *_saveManager; }

private:
    template <typename Service>
    Service& RegisterWithInterfaces(std::unique_ptr<Service>& slot, std::unique_ptr<Service> service) {
        slot = std::move(service);
        _initializables.push_back(slot.get());
        _disposables.push_back(slot.get());
        return *slot;
    }

    GamePlatform _platform;
    bool _isInitialized = false;

    // Declared in construction order; members are destroyed in reverse, so signals outlive every
    // subscriber.
    std::unique_ptr<LogHandler> _logHandler;
    std::unique_ptr<Signals> _signals;
    std::unique_ptr<GameConfig> _gameConfig;
    std::unique_ptr<BuildConfig> _buildConfig;
    std::unique_ptr<save::ProfileManager> _profileManager;
    std::unique_ptr<save::SaveManager> _saveManager;

    std::vector<IInitializable*> _initializables;
    std::vector<IDisposable*> _disposables;
};

}  // namespace gravetap::core
