// The same session the window and the runner use, with no frame run: composing it loads every save.
#include "app/StatusCommand.h"

#include <ostream>

#include "app/audio/SilentAudio.h"
#include "app/session/GameSession.h"
#include "app/session/StartErrors.h"
#include "engine/files/PersistentStorage.h"
#include "engine/random/Random.h"
#include "engine/time/RealClock.h"
#include "game/save/ProfileManager.h"
#include "game/shared/ResourceType.h"

namespace gravetap::app {

// Copies the command's options into a SessionOptions, composes a GameSession on the real clock
// with a silent output, prints the currencies and the save folder, then quits the session. The
// clock, random source and audio are declared before the game because it is built on them, so they
// are destroyed after it. ReportingStartErrors wraps the whole body and supplies the exit code.
int RunStatus(const StatusOptions& options, std::ostream& out, std::ostream& err) {
    return ReportingStartErrors(err, [&] {
        const engine::RealClock clock;
        engine::Random random;
        SilentAudio audio;
        SessionOptions session;
        session.dataDir = options.dataDir;
        session.configDir = options.configDir;
        session.animationDir = options.animationDir;
        session.soundsDir = options.soundsDir;
        session.mapFile = options.mapFile;
        session.logToFile = options.logToFile;
        GameSession game(session, clock, random, audio);

        auto& profile = game.Game().GetProfileManager();
        out << "gold " << profile.GetCurrencyString(shared::ResourceType::Gold) << " ("
            << profile.Gold().ToFullString() << ")\n"
            << "medals " << profile.GetCurrencyString(shared::ResourceType::Medals) << "\n"
            << "gasoline " << profile.GetCurrencyString(shared::ResourceType::Gasoline) << "\n"
            << "saves " << engine::PersistentStorage(options.dataDir).Folder("data").string() << "\n";

        // Quits only after the last read of the profile, so the printed figures are those held
        // before quitting.
        game.Quit();
        return 0;
    });
}

}  // namespace gravetap::app
