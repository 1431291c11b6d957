// The game's one sound service: the saved music and sound switches, which mute the mixer's two
// groups; the interface sounds, the wave-start sting, the fighters' shots and explosions on their
// own sources; and the zombies' roars, whose density follows the crowd on the road. A cap on
// playing sources keeps the mix from piling up: past it new sounds are refused, except the
// interface's.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/files/PersistentStorage.h"
#include "engine/scene/Component.h"
#include "engine/scheduling/Scheduler.h"
#include "game/combat/IExplosionSound.h"
#include "game/combat/IShotSound.h"
#include "game/save/SavableMonoBehaviour.h"
#include "game/services/SoundConfig.h"
#include "game/services/SoundSource.h"
#include "game/zombies/IZombieSoundPlayer.h"
#include "game/zombies/ZombieAudioSource.h"

namespace gravetap::engine {
class IRandom;
}  // namespace gravetap::engine

namespace gravetap::zombies {
class ZombieCollection;
}  // namespace gravetap::zombies

namespace gravetap::services {

class ISoundDevice;

class SoundController final : public engine::Component,
                              public save::SavableMonoBehaviour,
                              public combat::IShotSound,
                              public combat::IExplosionSound,
                              public zombies::IZombieSoundPlayer {
public:
    /// The mixer groups the two switches mute ("SoundVolume" and "MusicVolume").
    static constexpr const char* SoundGroup = "Sound";
    static constexpr const char* MusicGroup = "Music";
    static constexpr double RoarPassSeconds = 1.0;
    /// One shot source per fighter from the Hand to the Tank, by Character - 1.
    static constexpr int ShotSourceCount = 11;
    static constexpr int ExploSourceCount = 4;

    /// The services; all must outlive the controller. No device: everything is silent, the
    /// switches still work and are saved.
    struct Services {
        const SoundConfig& soundConfig;
        const engine::PersistentStorage& storage;
        engine::Scheduler& scheduler;
        engine::IRandom& random;
        ISoundDevice* device = nullptr;
    };

    /// Both switches on; the mixer's groups at their authored levels; every zombie source draws
    /// its first cooldown.
    explicit SoundController(const Services& services);
    ~SoundController() override;

    /// The crowd the roars follow; until it is bound no zombie roars. It must outlive the controller.
    void BindZombieCollection(const zombies::ZombieCollection& zombies) noexcept { _zombieCollection = &zombies; }

    [[nodiscard]] bool MusicOn() const noexcept { return _musicOn; }
    [[nodiscard]] bool SoundOn() const noexcept { return _soundOn; }
    /// Sources (of those the cap counts) playing now.
    [[nodiscard]] int PlayingCount() const;
    [[nodiscard]] bool IsMusicPlaying() const { return _musicSource.IsPlaying(); }

    void ToggleSound();
    void ToggleMusic();
    /// Off when the sound is switched off; otherwise while fewer than `maxInvoke` sources play.
    [[nodiscard]] bool CanPlaySound() const override;

    // Interface sounds: always played, past the cap too.
    void PlayButtonClickSound();
    void PlayWindowShowSound();
    void PlayNightSound();

    void PlayWaveStartSound();
    /// A fighter's shot; the tank has none.
    void PlayCharacterSound(shared::Character character, int weaponIndex);
    /// An area attack going off: the Hand, the Hedgehog, the Mole and the Tank have one each.
    void PlayCharacterExploSound(shared::Character character, int weaponIndex);

    /// One pass of the roar routine with `zombieCount` zombies on the road: at most one roar per
    /// `zombieCountToRoar` of them, from the first sources that are ready.
    void PlayRoars(int zombieCount);

    void PlayShot(shared::Character character, int weaponIndex) override { PlayCharacterSound(character, weaponIndex); }
    void PlayExplosionSound(shared::Character character, int weaponIndex) override {
        PlayCharacterExploSound(character, weaponIndex);
    }
    void PlayZombieRoar(int source) override;

    void Awake() override { SavableMonoBehaviour::Awake(); }
    void Start() override { SavableMonoBehaviour::Start(); }
    void OnDestroy() override;

    /// {"sound": bool, "music": bool}.
    [[nodiscard]] nlohmann::json Serialize() const override;

protected:
    /// The music plays if it is on; the roar routine (re)starts.
    void OnStart() override;
    /// Each switch that holds a boolean is taken, and its group set to 0 dB or -80 dB; a missing or
    /// wrong one keeps its default and is logged.
    void OnDeserialize(const nlohmann::json& saved) override;

private:
    void ApplyVolume(const char* group, bool on);

    const SoundConfig& _soundConfig;
    engine::Scheduler& _scheduler;
    engine::IRandom& _random;
    ISoundDevice* _mixer;
    const zombies::ZombieCollection* _zombieCollection = nullptr;

    SoundSource _musicSource;
    SoundSource _waveStartSource;
    SoundSource _uiButtonSource;
    SoundSource _uiWindowSource;
    SoundSource _nightSource;
    std::vector<SoundSource> _characterShotSources;
    std::vector<SoundSource> _characterExploSources;
    std::vector<SoundSource> _zombieVoices;
    std::vector<zombies::ZombieAudioSource> _zombieSources;
    std::vector<SoundSource*> _allSources;

    bool _musicOn = true;
    bool _soundOn = true;
    engine::ScheduleHandle _roarRoutine;
};

}  // namespace gravetap::services
