// The preferences window's music and sound switches, held by the sound controller that the windows
// folder cannot name.
#pragma once

#include "game/services/SoundController.h"
#include "game/windows/IPreferencesSound.h"

namespace gravetap::root {

class PreferencesSoundSwitches final : public windows::IPreferencesSound {
public:
    /// The controller must outlive the switches.
    explicit PreferencesSoundSwitches(services::SoundController& sound) noexcept : _sound(sound) {}

    [[nodiscard]] bool IsMusicOn() const override { return _sound.MusicOn(); }
    [[nodiscard]] bool IsSoundOn() const override { return _sound.SoundOn(); }
    void SetMusicOn(bool on) override {
        if (on != _sound.MusicOn()) {
            _sound.ToggleMusic();
        }
    }
    void SetSoundOn(bool on) override {
        if (on != _sound.SoundOn()) {
            _sound.ToggleSound();
        }
    }

private:
    services::SoundController& _sound;
};

}  // namespace gravetap::root
