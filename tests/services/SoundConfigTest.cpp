// The sound configuration: every clip it names must have been synthesized, every setting the
// controller divides or counts by must be usable, and a wrong one stops the start naming the field.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/services/SoundRig.h"

namespace gravetap::services {
namespace {

using nlohmann::json;

// Starts from the rig's default settings, spoils or extends them as JSON, and reads them back
// through SoundConfig::Read. Read dumps the JSON to text first, so parsing is exercised along with
// the checks. The device decides how strict the reading is: with the rig's audio, clip names must
// be among the clips loaded there, and with null they are taken as they stand.
class SoundConfigTest : public tests::SoundRig {
protected:
    SoundConfig Read(const json& config, const ISoundDevice* device) {
        return SoundConfig::Read(engine::ConfigReader::FromText(config.dump(), "sound.json"), device);
    }
};

TEST_F(SoundConfigTest, AWrongValueNamesItsField) {
    struct Case {
        const char* what;
        json::json_pointer pointer;
        json value;
        const char* field;
    };
    // Each pointer addresses one value in DefaultConfig, and the field is the same place spelled
    // with dots and brackets. The cooldown case depends on the default minimum of 0, which puts a
    // maximum of -1 below it.
    const std::vector<Case> cases{
        {"a shot clip never synthesized", json::json_pointer("/characterShotSounds/1/sounds/0"), "shotX",
         "characterShotSounds[1].sounds[0]"},
        {"an interface clip never synthesized", json::json_pointer("/uiSounds/nightSound"), "gong", "uiSounds.nightSound"},
        {"a roar never synthesized", json::json_pointer("/zombieRoars/0"), "growl", "zombieRoars[0]"},
        {"music never synthesized", json::json_pointer("/waveMusic"), "tune", "waveMusic"},
        {"an unknown fighter", json::json_pointer("/characterExploSounds/0/character"), "Cow",
         "characterExploSounds[0].character"},
        {"no sources may play", json::json_pointer("/settings/maxInvoke"), 0, "settings.maxInvoke"},
        {"roars per zero zombies", json::json_pointer("/settings/zombieCountToRoar"), 0, "settings.zombieCountToRoar"},
        {"a cooldown range upside down", json::json_pointer("/settings/zombieSourceCooldownMax"), -1,
         "settings.zombieSourceCooldownMax"},
        {"a group twice", json::json_pointer("/settings/mixerGroups/1/name"), "Music", "settings.mixerGroups[1].name"},
        {"a group louder than the mixer", json::json_pointer("/settings/mixerGroups/0/decibels"), 30,
         "settings.mixerGroups[0].decibels"},
        {"a save file outside the saves folder", json::json_pointer("/saveFileName"), "../profile.json", "saveFileName"},
        {"a save file without a name", json::json_pointer("/saveFileName"), "", "saveFileName"},
    };
    for (const Case& test : cases) {
        // A fresh copy for each case keeps one wrong value at a time; a leftover from an earlier
        // case could be the one reported.
        json config = DefaultConfig();
        config[test.pointer] = test.value;
        try {
            static_cast<void>(Read(config, &audio));
            ADD_FAILURE() << test.what << " was accepted";
        } catch (const engine::ConfigError& error) {
            EXPECT_EQ(error.File(), "sound.json") << test.what;
            EXPECT_EQ(error.Field(), test.field) << test.what << ": " << error.what();
        }
    }
}

TEST_F(SoundConfigTest, WithoutADeviceClipNamesAreNotChecked) {
    json config = DefaultConfig();
    // A braced single string becomes a one-element JSON array, so the draw below can only give
    // "growl", a name the rig never loads.
    config["zombieRoars"] = {"growl"};
    EXPECT_EQ(*Read(config, nullptr).GetZombieSound(ZombieSoundType::Roar, random), "growl");
}

TEST_F(SoundConfigTest, ClipsAreFoundByFighterAndWeaponAndDrawnFromTheirLists) {
    json config = DefaultConfig();
    // Panda now has two packs. Index 1 exists only in the first, which has three clips, while the
    // added one holds a single "boom".
    config["characterShotSounds"].push_back(json{{"character", "Panda"}, {"sounds", {"boom"}}});
    config["waveStartSounds"] = {"sting", "night"};
    const SoundConfig sound = Read(config, &audio);
    EXPECT_EQ(*sound.GetCharacterShotSound(shared::Character::Panda, 1), "shot1") << "the first pack counts";
    // Panda's indices run from 0 to 2, so 3 is one past the end and gives null instead of the
    // nearest clip.
    EXPECT_EQ(sound.GetCharacterShotSound(shared::Character::Panda, 3), nullptr);
    EXPECT_EQ(sound.GetCharacterShotSound(shared::Character::Panda, -1), nullptr);
    // Tank lists one explosion clip, yet weapon 3 still gets it, unlike a shot index past its
    // list.
    EXPECT_EQ(*sound.GetCharacterExploSound(shared::Character::Tank, 3), "shell");
    EXPECT_EQ(*sound.GetCharacterExploSound(shared::Character::Hedgehog, 1), "boom");
    EXPECT_EQ(sound.GetCharacterExploSound(shared::Character::Pig, 0), nullptr);
    EXPECT_EQ(*sound.GetZombieSound(ZombieSoundType::Moan, random), "moan");

    std::set<std::string> stings;
    // With even odds, 50 draws would miss one of two clips about once in 2^49 runs.
    for (int draw = 0; draw < 50; ++draw) {
        stings.insert(*sound.GetWaveStartSound(random));
    }
    EXPECT_EQ(stings, (std::set<std::string>{"sting", "night"}));

    // An empty list is accepted and gives null, so callers must check before they dereference.
    config["waveStartSounds"] = json::array();
    EXPECT_EQ(Read(config, &audio).GetWaveStartSound(random), nullptr);
}

}  // namespace
}  // namespace gravetap::services
