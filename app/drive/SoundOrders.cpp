// Both fields are read before either switch moves, so a wrong one changes nothing.
#include "app/drive/SoundOrders.h"

#include <nlohmann/json.hpp>

#include "app/drive/CommandError.h"
#include "app/drive/CommandFields.h"
#include "app/drive/SoundReport.h"
#include "app/session/GameSession.h"
#include "game/root/GameInstaller.h"
#include "game/services/SoundController.h"

namespace gravetap::app {

nlohmann::ordered_json SoundOrders::Switch(const nlohmann::ordered_json& command) {
    const std::optional<bool> music = OptionalBoolField(command, "music");
    const std::optional<bool> sound = OptionalBoolField(command, "sound");
    // This tests whether the fields were given, not their values: {"music": false} is a valid
    // order, while an empty command is refused.
    if (!music && !sound) {
        throw CommandError("give \"music\" or \"sound\" (true or false)");
    }
    services::SoundController& controller = _session.Game().GetSoundController();
    // The controller is driven by toggles, so the current value is compared first; without that,
    // repeating {"music": true} would switch the music off again.
    if (music && *music != controller.MusicOn()) {
        controller.ToggleMusic();
    }
    if (sound && *sound != controller.SoundOn()) {
        controller.ToggleSound();
    }
    return nlohmann::ordered_json{{"sound", DescribeSound(_session)}};
}

}  // namespace gravetap::app
