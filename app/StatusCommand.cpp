#include "app/StatusCommand.h"
#include "app/StartErrors.h"

#include <exception>
#include <ostream>

#include "engine/random/Random.h"
#include "engine/time/RealClock.h"
#include "game/core/GameInstaller.h"
#include "game/save/ResourceType.h"

namespace gravetap::app {

int RunStatus(const StatusOptions& options, std::ostream& out, std::ostream& err) {
    return ReportingStartErrors(err, [&] {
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
    });
}

}  // namespace gravetap::app
