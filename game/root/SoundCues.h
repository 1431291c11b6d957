// Where the game's events meet the sound controller that the folders below it cannot name: a
// window appearing, a button's click, and each wave's start until the HUD that plays its sting exists.
#pragma once

#include "engine/signals/Connection.h"
#include "game/services/SoundController.h"
#include "game/shared/Signals.h"
#include "game/ui/IButtonSound.h"
#include "game/ui/IWindowSound.h"

namespace gravetap::root {

class SoundCues final : public ui::IWindowSound, public ui::IButtonSound {
public:
    /// Both must outlive the cues.
    SoundCues(services::SoundController& sound, shared::Signals& signals)
        : _sound(sound),
          _onWaveStarted(signals.Get<shared::WaveStartedSignal>().Connect<&SoundCues::OnWaveStarted>(*this)) {}

    void PlayWindowShowSound() override { _sound.PlayWindowShowSound(); }
    void PlayButtonClickSound() override { _sound.PlayButtonClickSound(); }

private:
    void OnWaveStarted(int /*wave*/, const bignum::InfInt& /*health*/, shared::ZombieType /*kind*/) {
        _sound.PlayWaveStartSound();
    }

    services::SoundController& _sound;
    engine::Connection _onWaveStarted;
};

}  // namespace gravetap::root
