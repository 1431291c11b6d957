#include "app/StatusCommand.h"

#include <exception>
#include <ostream>

#include "engine/config/ConfigError.h"
#include "engine/random/Random.h"
#include "engine/time/RealClock.h"
#include "game/core/GameInstaller.h"
#include "game/save/ResourceType.h"

namespace gravetap::app {

int RunStatus(const StatusOptions& options, std::ostream& out, std::ostream& err) {
    try {
        const engine::PersistentStorage storage(options.dataDir);
        const engine::RealClock clock;
        engine::Random random;
        core::GameInstaller game({storage, clock, random, options.configDir, options.logToFile});
        game.InstallBindings();
        game.Initialize();

        auto& profile = game.GetProfileManager();
        out << "gold " << profile.GetCurrencyString(save::ResourceType::Gold) << " ("
            << profile.Gold().ToFullString() << ")\n"
            << "medals " << profile.GetCurrencyString(save::ResourceType::Medals) << "\n"
            << "gasoline " << profile.GetCurrencyString(save::ResourceType::Gasoline) << "\n"
            << "saves " << storage.Folder("data").string() << "\n";

        game.GetSaveManager().OnApplicationQuit();
        return 0;
    } catch (const engine::ConfigError& error) {
        err << "configuration error: " << error.what() << "\n";
    } catch (const std::exception& error) {
        err << "cannot start: " << error.what() << "\n";
    }
    return 1;
}

}  // namespace gravetap::app
