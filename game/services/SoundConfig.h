// Which clip the game plays when: the interface sounds, the wave-start stings, each fighter's shot
// and explosion by weapon, the zombies' roars and moans, the music, and the sound settings. Clips
// are named; loading checks each name against the clips the sound device holds.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/services/SoundSettings.h"
#include "game/services/ZombieSoundType.h"
#include "game/shared/Character.h"

namespace gravetap::engine {
class ConfigReader;
class IRandom;
}  // namespace gravetap::engine

namespace gravetap::services {

class ISoundDevice;

struct UISounds {
    std::string buttonClick;
    std::string windowShowSound;
    std::string nightSound;
};

struct CharacterSoundPack {
    shared::Character character = shared::Character::Hand;
    std::vector<std::string> sounds;  ///< by weapon index
};

class SoundConfig {
public:
    static constexpr const char* FileName = "sound.json";

    SoundSettings settings;
    std::string waveMusic;  ///< the music source's clip, looped
    std::string bossMusic;
    UISounds uiSounds;
    std::string saveFileName;  ///< the switches' save file

    /// Reads `folder`/sound.json. Throws engine::ConfigError naming the file and the field for a
    /// wrong value, or for a clip the device does not hold (no device: names are not checked).
    [[nodiscard]] static SoundConfig Load(const std::filesystem::path& folder, const ISoundDevice* device);
    [[nodiscard]] static SoundConfig Read(const engine::ConfigReader& reader, const ISoundDevice* device);

    /// The weapon's shot clip of the fighter's first pack (weapon 0 for Mole and Hedgehog); null
    /// when there is no pack or no clip at that index.
    [[nodiscard]] const std::string* GetCharacterShotSound(shared::Character character, int weaponIndex) const noexcept;
    /// As above from the explosion packs (weapon 0 for Tank, Hand and Mole).
    [[nodiscard]] const std::string* GetCharacterExploSound(shared::Character character, int weaponIndex) const noexcept;
    /// A clip drawn uniformly; null when the list is empty.
    [[nodiscard]] const std::string* GetWaveStartSound(engine::IRandom& random) const;
    [[nodiscard]] const std::string* GetZombieSound(ZombieSoundType type, engine::IRandom& random) const;

private:
    std::vector<std::string> _waveStartSounds;
    std::vector<CharacterSoundPack> _characterShotSounds;
    std::vector<CharacterSoundPack> _characterExploSounds;
    std::vector<std::string> _zombieRoars;
    std::vector<std::string> _zombieMoans;
};

}  // namespace gravetap::services
