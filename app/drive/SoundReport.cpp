// The volumes are read back from the output, so the report shows what the mixer was told.
#include "app/drive/SoundReport.h"

#include <nlohmann/json.hpp>

#include "app/audio/IAudio.h"
#include "app/session/GameSession.h"
#include "game/root/GameInstaller.h"
#include "game/services/SoundController.h"

namespace gravetap::app {

nlohmann::ordered_json DescribeSound(GameSession& session) {
    const services::SoundController& sound = session.Game().GetSoundController();
    return nlohmann::ordered_json{{"music", sound.MusicOn()},
                                  {"sound", sound.SoundOn()},
                                  {"musicPlaying", sound.IsMusicPlaying()},
                                  {"playing", sound.PlayingCount()},
                                  {"musicVolume", session.Audio().GroupVolume(services::SoundController::MusicGroup)},
                                  {"soundVolume", session.Audio().GroupVolume(services::SoundController::SoundGroup)}};
}

}  // namespace gravetap::app
