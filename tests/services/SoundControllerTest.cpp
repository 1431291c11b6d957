// The sound controller through the silent output on a manual clock: the cap on playing sources and
// the interface sounds that pass it, which fighter plays on which source, the roars per second, the
// switches with their mixer levels, and the switches saved and restored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "game/shared/Character.h"
#include "tests/services/SoundRig.h"
#include "tests/support/LogCapture.h"

namespace gravetap::services {
namespace {

using shared::Character;

// Drives a controller made by Build and judges it by what the audio reports: how many sources play
// and how loud each group is. Build has already run the first frame, so the looping music counts
// as one source in most totals here. Time stands still for the clips until LetClipsEnd moves the
// clock, so sounds started in a row overlap and add up. Some tests build more than once, and the
// audio, the save folder and the random numbers carry over between those builds.
class SoundControllerTest : public tests::SoundRig {};

TEST_F(SoundControllerTest, AFreshInstallHasBothSwitchesOnAndTheMixerAtItsAuthoredLevels) {
    SoundController& sound = Build();
    EXPECT_TRUE(sound.SoundOn());
    EXPECT_TRUE(sound.MusicOn());
    EXPECT_TRUE(sound.IsMusicPlaying());
    EXPECT_EQ(sound.PlayingCount(), 1);
    // These are the decibels from the config. They hold only until a switch is used, since
    // switching a group back on sets 0 instead.
    EXPECT_EQ(audio.GroupVolume("Music"), -6.0F);
    EXPECT_EQ(audio.GroupVolume("Sound"), -3.0F);
    EXPECT_FALSE(std::filesystem::exists(SavePath())) << "nothing to save before a switch is touched";
}

TEST_F(SoundControllerTest, PastTheCapAShotIsSilentButAButtonClickStillPlays) {
    SoundController& sound = Build();
    // Five different fighters are needed because a second shot by the same one would replace its
    // first. With the music they make 1 + 5 = 6, which is maxInvoke.
    for (const Character fighter : {Character::Panda, Character::Kitty, Character::Lizard, Character::Racoon,
                                    Character::Pig}) {
        sound.PlayCharacterSound(fighter, 0);
    }
    ASSERT_EQ(sound.PlayingCount(), 6) << "the music and five shots";
    EXPECT_FALSE(sound.CanPlaySound());
    // The default config has a clip for each of these three, so it is the cap that keeps them
    // silent, not a missing sound.
    sound.PlayCharacterSound(Character::Squirrel, 0);
    sound.PlayWaveStartSound();
    sound.PlayCharacterExploSound(Character::Hand, 0);
    EXPECT_EQ(sound.PlayingCount(), 6) << "a shot, a sting and an explosion refused";
    sound.PlayButtonClickSound();
    sound.PlayWindowShowSound();
    sound.PlayNightSound();
    EXPECT_EQ(sound.PlayingCount(), 9) << "the interface's sounds pass the cap";

    // Eight one-shot clips of one second end when the clock moves two seconds: 9 - 8 = 1.
    LetClipsEnd();
    EXPECT_EQ(sound.PlayingCount(), 1) << "only the looping music is left";
    EXPECT_TRUE(sound.CanPlaySound());
}

TEST_F(SoundControllerTest, EachFighterPlaysOnItsOwnSourceOrNotAtAll) {
    struct Case {
        const char* what;
        Character fighter;
        int weapon;
        bool explosion;
        int started;  ///< sources that start playing
    };
    // Weapons count from 0. Kitty and Mole both list one shot clip, but only Mole plays it for a
    // later weapon. Tank's shot and Squirrel's explosion do have clips in the config and still
    // start nothing, so a config entry alone is not enough to make a fighter heard.
    const std::vector<Case> cases{
        {"a Panda's third weapon", Character::Panda, 2, false, 1},
        {"a weapon without a clip", Character::Kitty, 3, false, 0},
        {"the Mole's one shot sound for any weapon", Character::Mole, 2, false, 1},
        {"the Hedgehog's one shot sound for any weapon", Character::Hedgehog, 3, false, 1},
        {"the tank has no shot sound", Character::Tank, 0, false, 0},
        {"every fighter at once is no fighter", Character::All, 0, false, 0},
        {"the Hand's explosion", Character::Hand, 4, true, 1},
        {"the Hedgehog's second explosion", Character::Hedgehog, 1, true, 1},
        {"the tank's shell", Character::Tank, 0, true, 1},
        {"the Squirrel has no explosion source", Character::Squirrel, 0, true, 0},
        {"nor the tankist", Character::Tankist, 0, true, 0},
    };
    SoundController& sound = Build();
    for (const Case& test : cases) {
        // A source still busy from an earlier case would be replaced, not added, and the
        // difference would read 0. Clearing also keeps the count away from the cap.
        LetClipsEnd();
        const int before = sound.PlayingCount();
        if (test.explosion) {
            sound.PlayCharacterExploSound(test.fighter, test.weapon);
        } else {
            sound.PlayCharacterSound(test.fighter, test.weapon);
        }
        EXPECT_EQ(sound.PlayingCount() - before, test.started) << test.what;
    }
    LetClipsEnd();
    sound.PlayCharacterSound(Character::Panda, 0);
    sound.PlayCharacterSound(Character::Panda, 1);
    EXPECT_EQ(sound.PlayingCount(), 2) << "a fighter's next shot replaces its last on the same source";
}

TEST_F(SoundControllerTest, TwentyFiveZombiesRoarAtMostTwiceASecond) {
    struct Case {
        int zombies;
        int roars;
    };
    // One roar per ten zombies, rounded down: 25 gives 2 and 9 gives 0. A hundred would give 10,
    // but zombieSourceCount allows 6.
    for (const Case test : {Case{25, 2}, Case{9, 0}, Case{10, 1}, Case{100, 6}}) {
        nlohmann::json config = DefaultConfig();
        // With the default cap of 6 the music would leave room for five roars, and the case of 100
        // zombies would fail.
        config["settings"]["maxInvoke"] = 20;
        SoundController& sound = Build(config);
        sound.PlayRoars(test.zombies);
        EXPECT_EQ(sound.PlayingCount() - 1, test.roars) << test.zombies << " zombies (six sources at most)";
    }
}

TEST_F(SoundControllerTest, CoolingSourcesRoarOnlyOnceTheyHaveRestedAndTheCapStopsTheCrowd) {
    nlohmann::json config = DefaultConfig();
    // An equal minimum and maximum leave the random draw no room, so each rest is exactly 1.5.
    config["settings"]["zombieSourceCooldownMin"] = 1.5;
    config["settings"]["zombieSourceCooldownMax"] = 1.5;
    SoundController& sound = Build(config);
    // The rest goes down by one with each call, not with the clock, which never moves here: 1.5,
    // then 0.5, then used up. The third call is the first that can roar, with 25 / 10 = 2 sources.
    sound.PlayRoars(25);
    sound.PlayRoars(25);
    EXPECT_EQ(sound.PlayingCount(), 1) << "1.5 and 0.5 passes of rest left: nobody roars";
    sound.PlayRoars(25);
    EXPECT_EQ(sound.PlayingCount(), 3);

    // The two sources that just roared are resting again, which leaves four of six. Three are
    // playing already, so the cap admits three more.
    sound.PlayRoars(1000);
    EXPECT_EQ(sound.PlayingCount(), 6) << "four sources were ready, but the cap of six stops the fourth";
}

TEST_F(SoundControllerTest, TheRoutineCountsNoZombiesUntilTheCrowdIsBound) {
    SoundController& sound = Build();
    // The services passed by Build include no count of zombies. Default cooldowns are 0 and five
    // places are free under the cap, so a counted crowd of ten or more would be heard.
    runtime->RunFrame(1.5);
    EXPECT_EQ(sound.PlayingCount(), 1) << "only the music";
}

TEST_F(SoundControllerTest, TheMusicSwitchMutesItsGroupAndStopsTheMusic) {
    SoundController& sound = Build();
    sound.ToggleMusic();
    EXPECT_FALSE(sound.MusicOn());
    EXPECT_EQ(audio.GroupVolume("Music"), -80.0F);
    EXPECT_FALSE(sound.IsMusicPlaying());
    EXPECT_TRUE(sound.IsDirty());
    sound.ToggleMusic();
    // Switching back on gives 0, not the -6 from the config.
    EXPECT_EQ(audio.GroupVolume("Music"), 0.0F);
    EXPECT_TRUE(sound.IsMusicPlaying());
    EXPECT_EQ(audio.GroupVolume("Sound"), -3.0F) << "the other group keeps its level";
}

TEST_F(SoundControllerTest, WithTheSoundOffNothingNewPlaysButTheInterfaceIsOnlyMuted) {
    SoundController& sound = Build();
    sound.ToggleSound();
    EXPECT_EQ(audio.GroupVolume("Sound"), -80.0F);
    EXPECT_FALSE(sound.CanPlaySound());
    sound.PlayCharacterSound(Character::Panda, 0);
    // A hundred zombies would fill the five free places if the sound were on.
    sound.PlayRoars(100);
    EXPECT_EQ(sound.PlayingCount(), 1);
    sound.PlayButtonClickSound();
    EXPECT_EQ(sound.PlayingCount(), 2) << "played into the muted group";
    sound.ToggleSound();
    EXPECT_EQ(audio.GroupVolume("Sound"), 0.0F);
}

TEST_F(SoundControllerTest, TheSwitchesAreSavedAndRestored) {
    SoundController& first = Build();
    first.ToggleSound();
    first.ToggleMusic();
    first.TryDump();
    ASSERT_TRUE(std::filesystem::exists(SavePath()));

    // Both levels are raised by hand because the audio outlives the first controller. The -80 seen
    // later must then come from the restored switches, not from the earlier toggles.
    audio.SetGroupVolume("Sound", 0.0F);
    audio.SetGroupVolume("Music", 0.0F);
    // This destroys the first controller, so the reference `first` must not be used from here on.
    SoundController& second = Build();
    EXPECT_FALSE(second.SoundOn());
    EXPECT_FALSE(second.MusicOn());
    EXPECT_EQ(audio.GroupVolume("Sound"), -80.0F);
    EXPECT_EQ(audio.GroupVolume("Music"), -80.0F);
    EXPECT_FALSE(second.CanPlaySound());
}

TEST_F(SoundControllerTest, AWrongSwitchInTheSaveKeepsItsDefaultAndTheOtherIsStillRead) {
    struct Case {
        const char* save;
        bool soundOn;
        bool musicOn;
        bool warns;
    };
    // A switch counts only if it is a JSON boolean: "yes" and 0 are refused, and a missing one
    // warns as well. The refused switch stays on while the other is still taken from the file.
    const std::vector<Case> cases{
        {R"({"sound": "yes", "music": false})", true, false, true},
        {R"({"music": false})", true, false, true},
        {R"({"sound": false, "music": 0})", false, true, true},
        {R"({"sound": false, "music": true})", false, true, false},
    };
    for (const Case& test : cases) {
        std::filesystem::create_directories(SavePath().parent_path());
        // The file must be in place before Build, which is when the switches are restored.
        engine::Files::WriteAtomically(SavePath(), test.save);
        // A new capture in each round keeps an earlier case's warning from counting for the next.
        tests::LogCapture log(spdlog::level::warn);
        SoundController& sound = Build();
        EXPECT_EQ(sound.SoundOn(), test.soundOn) << test.save;
        EXPECT_EQ(sound.MusicOn(), test.musicOn) << test.save;
        EXPECT_EQ(log.Text().find("sound.json") != std::string::npos, test.warns) << test.save << log.Text();
        // With a save present, a switch that is on sets 0 even if it fell back to its default,
        // whereas a fresh install keeps -3.
        EXPECT_EQ(audio.GroupVolume("Sound"), test.soundOn ? 0.0F : -80.0F) << test.save;
    }
}

}  // namespace
}  // namespace gravetap::services
