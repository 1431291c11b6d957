// Construction order follows the dependencies: signals, then configuration, then services, the
// save manager last because it lists the savable services.
#include "game/core/GameInstaller.h"

#include <utility>

namespace gravetap::core {

GameInstaller::GameInstaller(GamePlatform platform) : _platform(std::move(platform)) {}

GameInstaller::~GameInstaller() { Dispose(); }

void GameInstaller::InstallBindings() {
    _logHandler = std::make_unique<LogHandler>(_platform.storage, _platform.clock, _platform.logToFile);
    _signals = Signals::BindAllSignals();

    _gameConfig = std::make_unique<GameConfig>(GameConfig::Load(_platform.configFolder));
    _buildConfig = std::make_unique<BuildConfig>(BuildConfig::Load(_platform.configFolder));

    // The night and tutorial services do not exist yet; the profile runs without their bookkeeping.
    RegisterWithInterfaces(_profileManager,
                           std::make_unique<save::ProfileManager>(_gameConfig->startSettings, _platform.storage,
                                                                  *_signals, nullptr, nullptr));

    _saveManager = std::make_unique<save::SaveManager>(
        *_signals, std::vector<save::ISavableCollection*>{_profileManager.get()});
    // Scene objects are enabled as the scene loads.
    _saveManager->OnEnable();
}

void GameInstaller::Initialize() {
    for (IInitializable* service : _initializables) {
        service->Initialize();
    }
    _isInitialized = true;
}

void GameInstaller::Dispose() {
    if (!_isInitialized) {
        return;
    }
    _isInitialized = false;
    _saveManager->OnDisable();
    for (auto service = _disposables.rbegin(); service != _disposables.rend(); ++service) {
        (*service)->Dispose();
    }
}

}  // namespace gravetap::core
