// Hiring the defender that makes a night possible starts the night lock; while it runs only a
// watched video starts the night, which the boost command asks for.
#include "app/drive/NightOrders.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string>

#include "app/drive/BoostReport.h"
#include "app/drive/CommandError.h"
#include "app/drive/CommandFields.h"
#include "game/combat/CharacterCollection.h"
#include "game/config/GameConfig.h"
#include "game/progression/NightCycle.h"
#include "game/root/GameInstaller.h"
#include "game/waves/ZombieManager.h"

namespace gravetap::app {

namespace {

using json = nlohmann::ordered_json;
using Stage = progression::NightCycle::Stage;

}  // namespace

json NightOrders::Night(const json& command) {
    const std::string step = StringField(command, "step");
    if (step == "start") {
        return Start();
    }
    if (step == "end") {
        return End();
    }
    throw CommandError(fmt::format("unknown \"step\" \"{}\": give \"start\" or \"end\"", step));
}

// The stage is checked before the offer, so a driver that asks during a night hears about that
// night and not about missing defenders. Returning without a throw means neither a fought nor a
// won night is pending and the cycle offers one.
void NightOrders::CheckOffered() const {
    const progression::NightCycle& cycle = _game.GetNightCycle();
    if (cycle.GetStage() == Stage::Night) {
        throw CommandError("a night is already running: its wave is being fought");
    }
    if (cycle.GetStage() == Stage::Won) {
        throw CommandError("a night is already running: its wave is won, end it with {\"cmd\":\"night\",\"step\":\"end\"}");
    }
    if (!cycle.IsOffered()) {
        throw CommandError(fmt::format("a night needs {} hired defenders; {} are hired",
                                       _game.GetGameConfig().nightSettings.charactersNeed,
                                       _game.GetCharacterCollection().GetPurchasedCharactersCount()));
    }
}

json NightOrders::Start() {
    CheckOffered();
    progression::NightCycle& cycle = _game.GetNightCycle();
    // Asking ends a lock that has run out, with its signal, as the night button does.
    if (const double lock = NightLockSeconds(_game.GetTimersManager()); lock > 0.0 || cycle.IsLocked()) {
        throw CommandError(fmt::format(
            "the night lock runs for another {} seconds; {{\"cmd\":\"boost\",\"boost\":\"Night\"}} starts the night with an ad",
            lock));
    }
    cycle.Start();
    return json{{"night", DescribeNight(_game)}};
}

// Only a won night can be ended: by day there is nothing to finish, and during the fight the
// refusal counts the zombies left, so the driver knows to advance further.
json NightOrders::End() {
    progression::NightCycle& cycle = _game.GetNightCycle();
    if (cycle.GetStage() == Stage::Day) {
        throw CommandError("no night is running");
    }
    if (cycle.GetStage() == Stage::Night) {
        throw CommandError(fmt::format("the night's wave is still being fought: {} zombies left",
                                       _game.GetZombieManager().LiveZombies().size()));
    }
    // Finish comes before the reply is built, so the night, medals and boxes reported are those
    // the cycle holds after the night has ended.
    cycle.Finish();
    return json{{"night", DescribeNight(_game)},
                {"medals", cycle.MedalsGained().ToFullString()},
                {"boxes", cycle.BoxesGained()}};
}

}  // namespace gravetap::app
