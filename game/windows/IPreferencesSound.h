// The music and sound switches as the preferences window sees them; the sound controller holds them.
#pragma once

namespace gravetap::windows {

class IPreferencesSound {
public:
    virtual ~IPreferencesSound() = default;
    [[nodiscard]] virtual bool IsMusicOn() const = 0;
    [[nodiscard]] virtual bool IsSoundOn() const = 0;
    virtual void SetMusicOn(bool on) = 0;
    virtual void SetSoundOn(bool on) = 0;
};

}  // namespace gravetap::windows
