// A clip named in the configuration but not synthesized would play as silence with a warning on
// every shot; it is caught at start instead, naming the field.
#include "game/services/SoundConfig.h"

#include <algorithm>

#include "engine/config/ConfigReader.h"
#include "engine/random/IRandom.h"
#include "game/services/ISoundDevice.h"

namespace gravetap::services {

namespace {

// Reads clip names and checks each one in the same step, so no name enters the configuration
// unchecked while a device is present. It borrows the device, which must outlive it.
class ClipReader {
public:
    explicit ClipReader(const ISoundDevice* device) noexcept : _device(device) {}

    [[nodiscard]] std::string Read(const engine::ConfigReader& reader, std::string_view key) const {
        std::string name = reader.ReadString(key);
        // An empty name gets no exemption: it is looked up like any other.
        Check(reader, key, name);
        return name;
    }

    [[nodiscard]] std::vector<std::string> ReadList(const engine::ConfigReader& reader, std::string_view key) const {
        std::vector<std::string> names = reader.ReadStringList(key);
        for (std::size_t index = 0; index < names.size(); ++index) {
            // The index goes into the key so that the error points at the entry: the third roar is
            // reported as "zombieRoars[2]".
            Check(reader, std::string(key) + "[" + std::to_string(index) + "]", names[index]);
        }
        return names;
    }

    [[nodiscard]] std::vector<CharacterSoundPack> ReadPacks(const engine::ConfigReader& reader,
                                                            std::string_view key) const {
        std::vector<CharacterSoundPack> packs;
        const std::size_t count = reader.ArraySize(key);
        packs.reserve(count);
        for (std::size_t index = 0; index < count; ++index) {
            const engine::ConfigReader pack = reader.Item(key, index);
            // A clip's position in "sounds" is the weapon index it later answers to, so reordering
            // the list changes which weapon makes which sound.
            packs.push_back(CharacterSoundPack{pack.ReadEnum<shared::Character>("character"), ReadList(pack, "sounds")});
            // This has to follow both reads above, or the pack's own fields would count as unread.
            pack.WarnUnreadKeys();
        }
        return packs;
    }

private:
    // Fail throws, so the first unknown clip ends the whole load. Without a device every name
    // passes.
    void Check(const engine::ConfigReader& reader, std::string_view key, const std::string& name) const {
        if (_device != nullptr && !_device->HasClip(name)) {
            reader.Fail(key, "no clip named \"" + name + "\" among the synthesized sounds");
        }
    }

    const ISoundDevice* _device;
};

// The first pack of a fighter wins, and a second one for the same fighter is never reached. The
// pointer leads into `packs` and holds while that vector is unchanged.
const CharacterSoundPack* FindPack(const std::vector<CharacterSoundPack>& packs, shared::Character character) noexcept {
    const auto pack = std::find_if(packs.begin(), packs.end(),
                                   [&](const CharacterSoundPack& each) { return each.character == character; });
    return pack != packs.end() ? &*pack : nullptr;
}

// Accepts a null pack, so FindPack's result can be passed straight in. With two sounds, indexes 0
// and 1 give a clip, while 2 and -1 give null.
const std::string* ClipAt(const CharacterSoundPack* pack, int index) noexcept {
    if (pack == nullptr || index < 0 || static_cast<std::size_t>(index) >= pack->sounds.size()) {
        return nullptr;
    }
    return &pack->sounds[static_cast<std::size_t>(index)];
}

const std::string* Draw(const std::vector<std::string>& clips, engine::IRandom& random) {
    // An empty list is turned away before the draw: it has no valid index, and the random sequence
    // does not advance.
    if (clips.empty()) {
        return nullptr;
    }
    return &clips[static_cast<std::size_t>(random.Range(static_cast<int>(clips.size())))];
}

}  // namespace

SoundConfig SoundConfig::Load(const std::filesystem::path& folder, const ISoundDevice* device) {
    return Read(engine::ConfigReader::FromFile(folder / FileName), device);
}

SoundConfig SoundConfig::Read(const engine::ConfigReader& reader, const ISoundDevice* device) {
    const ClipReader clips(device);
    SoundConfig config;
    config.settings = SoundSettings::Read(reader.Child("settings"));
    config.waveMusic = clips.Read(reader, "waveMusic");
    config.bossMusic = clips.Read(reader, "bossMusic");
    const engine::ConfigReader ui = reader.Child("uiSounds");
    // The three values fill UISounds by position. All are strings, so a changed order here or in
    // the struct would still compile and swap the sounds.
    config.uiSounds = UISounds{clips.Read(ui, "buttonClick"), clips.Read(ui, "windowShowSound"),
                               clips.Read(ui, "nightSound")};
    ui.WarnUnreadKeys();
    config._waveStartSounds = clips.ReadList(reader, "waveStartSounds");
    config._characterShotSounds = clips.ReadPacks(reader, "characterShotSounds");
    config._characterExploSounds = clips.ReadPacks(reader, "characterExploSounds");
    config._zombieRoars = clips.ReadList(reader, "zombieRoars");
    config._zombieMoans = clips.ReadList(reader, "zombieMoans");
    config.saveFileName = reader.ReadString("saveFileName");
    // The name must stay a single path component: "saves/a.json", "..\a.json" and ".hidden" are
    // refused, "switches.json" passes.
    if (config.saveFileName.empty() || config.saveFileName.find_first_of("/\\") != std::string::npos ||
        config.saveFileName.starts_with('.')) {
        reader.Fail("saveFileName", "must be a plain file name inside the saves folder");
    }
    // Stays last: a key read after this call would be reported as unread.
    reader.WarnUnreadKeys();
    return config;
}

const std::string* SoundConfig::GetCharacterShotSound(shared::Character character, int weaponIndex) const noexcept {
    using shared::Character;
    // These two use their first clip for every weapon: Mole with weapon 2 looks up index 0, while
    // another fighter with weapon 2 needs a third clip in its pack.
    const bool singleSound = character == Character::Mole || character == Character::Hedgehog;
    return ClipAt(FindPack(_characterShotSounds, character), singleSound ? 0 : weaponIndex);
}

const std::string* SoundConfig::GetCharacterExploSound(shared::Character character, int weaponIndex) const noexcept {
    using shared::Character;
    // The set differs from the one for shots: Hedgehog's explosions do follow the weapon, Tank's
    // and Hand's do not.
    const bool singleSound = character == Character::Tank || character == Character::Hand || character == Character::Mole;
    return ClipAt(FindPack(_characterExploSounds, character), singleSound ? 0 : weaponIndex);
}

const std::string* SoundConfig::GetWaveStartSound(engine::IRandom& random) const {
    return Draw(_waveStartSounds, random);
}

const std::string* SoundConfig::GetZombieSound(ZombieSoundType type, engine::IRandom& random) const {
    // Any type other than Roar draws from the moans.
    return Draw(type == ZombieSoundType::Roar ? _zombieRoars : _zombieMoans, random);
}

}  // namespace gravetap::services
