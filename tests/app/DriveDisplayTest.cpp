// The display settings through automation on the whole headless game: the state shows them, they
// are set all at once or refused whole, every label that shows a big number follows the notation at
// once (the HUD, an open window, the profile's text), they come back after a restart, a damaged
// settings file starts the game with the defaults, and reduced flashing keeps the guns' muzzles dark.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "app/drive/DriveSession.h"
#include "app/session/GameSession.h"
#include "engine/files/Files.h"
#include "engine/render/ParticleRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/bignum/InfInt.h"
#include "game/root/GameInstaller.h"
#include "game/root/GameRuntime.h"
#include "game/save/ProfileManager.h"
#include "tests/app/FakeScreenshotWriter.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/WidgetState.h"

namespace gravetap::app {
namespace {

using json = nlohmann::ordered_json;

// Runs the whole game without a screen and talks to it in the JSON commands a bot would send.
// SavedRun builds the game over a folder it doesn't own, so a test can destroy one run and start
// another on the same saves. Commands go in through Send and the tests judge the state that comes
// back, found by widget path, while gold and medals are put straight into the profile. The muzzle
// helpers look past the protocol at the live particle systems. A test must advance the game before
// it sends settings, because a display command ahead of the first frame is refused.
constexpr const char* GoldText = "HudCanvas/Hud/Gold/Text";
constexpr const char* MedalsText = "HudCanvas/Hud/Medals/Text";

using tests::FindWidget;

/// Every text shown under the widget at `path`.
void CollectTexts(const json& node, std::vector<std::string>& texts) {
    // Visibility is checked for this node's own text, while the children are visited either way,
    // so a visible label under a hidden parent is still collected.
    if (node.contains("text") && node["visible"] == true) {
        texts.push_back(node["text"].get<std::string>());
    }
    for (const json& child : node["children"]) {
        CollectTexts(child, texts);
    }
}

/// A run of the game over a save folder that outlives it.
struct SavedRun {
    // The session is built from the clock, the random source and the audio, so those members must
    // stay declared above it; C++ initialises members in declaration order, whatever this list
    // says.
    explicit SavedRun(const std::filesystem::path& saves)
        : session(tests::DefaultSessionOptions(saves), clock, random, audio) {}

    // A fixed start time and a fixed random seed make each run begin from the same conditions, so
    // a difference between two runs comes from the save folder or the commands.
    engine::ManualClock clock{engine::DateTime::FromCalendar(2024, 5, 1, 12)};
    engine::Random random{7};
    SilentAudio audio{clock};
    GameSession session;
    tests::FakeScreenshotWriter screenshots;
    DriveSession drive{session, clock, screenshots};

    // The command is turned into text first, so it passes through the same parsing as a line from
    // a bot.
    json Send(const json& command) { return drive.Handle(command.dump()); }
    json State() { return Send({{"cmd", "state"}}); }
    // A missing widget yields a readable marker such as "(no HudCanvas/Hud/Gold/Text)" instead of
    // a crash, so the failed comparison names the path. The state is kept in a local because the
    // found widget points into it.
    std::string Text(const std::string& path) {
        const json state = State();
        const json* widget = FindWidget(state["widgets"], path);
        return widget != nullptr ? (*widget)["text"].get<std::string>() : "(no " + path + ")";
    }
    std::vector<std::string> TextsUnder(const std::string& path) {
        const json state = State();
        std::vector<std::string> texts;
        if (const json* widget = FindWidget(state["widgets"], path)) {
            CollectTexts(*widget, texts);
        }
        return texts;
    }
};

// Matches a part of a text, so a balance counts even when its label has other words around it.
bool Holds(const std::vector<std::string>& texts, const std::string& wanted) {
    for (const std::string& text : texts) {
        if (text.find(wanted) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(DriveDisplay, TheStateShowsTheDefaultsAndAWrongFieldChangesNothing) {
    const tests::TempFolder saves;
    SavedRun run(saves.Path());
    EXPECT_EQ(run.Send({{"cmd", "display"}, {"notation", "Scientific"}})["ok"], false)
        << "refused before the first frame";
    run.Send({{"cmd", "advance"}, {"seconds", 0.5}});
    // Compared as a whole object, so a field added to the display state has to be added here too.
    const json defaults = json{{"notation", "Short"},
                               {"textSize", "Normal"},
                               {"textScale", 1.0},
                               {"palette", "Standard"},
                               {"reduceFlashing", false}};
    EXPECT_EQ(run.State()["display"], defaults);

    // Each of these must be refused whole. The second and the last pair a sound notation with a
    // bad second field: had the notation been applied before the other field was checked, the
    // final comparison with the defaults would fail.
    const json wrongs[] = {
        {{"cmd", "display"}},
        {{"cmd", "display"}, {"notation", "Scientific"}, {"textSize", "Huge"}},
        {{"cmd", "display"}, {"notation", "1"}},
        {{"cmd", "display"}, {"palette", 1}},
        {{"cmd", "display"}, {"notation", "Engineering"}, {"reduceFlashing", "yes"}},
    };
    for (const json& wrong : wrongs) {
        const json reply = run.Send(wrong);
        EXPECT_EQ(reply["ok"], false) << wrong.dump();
        EXPECT_TRUE(reply.contains("error")) << reply.dump();
    }
    EXPECT_EQ(run.State()["display"], defaults) << "nothing changed";
}

TEST(DriveDisplay, EveryBigNumberOnScreenFollowsTheNotationAtOnce) {
    const tests::TempFolder saves;
    SavedRun run(saves.Path());
    run.Send({{"cmd", "advance"}, {"seconds", 0.5}});
    save::ProfileManager& profile = run.session.Game().GetProfileManager();
    // The amounts are chosen so that rounding would show: 45678 medals cut to three digits give
    // 4.56, where rounding would give 4.57.
    profile.AddGold(bignum::InfInt("123456789"));
    profile.AddMedals(bignum::InfInt("45678"));
    run.Send({{"cmd", "advance"}, {"steps", 1}});
    ASSERT_EQ(run.Send({{"cmd", "open"}, {"window", "UpgradesWindow"}})["ok"], true);
    run.Send({{"cmd", "advance"}, {"seconds", 0.5}});
    // The expected texts are cut from the real balance rather than from the sum added above, so
    // gold the profile already held doesn't upset them. The cuts below fit a nine-digit number,
    // hence the size check.
    const std::string gold = profile.Gold().ToFullString();
    ASSERT_EQ(gold.size(), 9U) << "the test wants nine digits of gold: " << gold;

    struct Case {
        const char* notation;
        std::string gold;
        std::string medals;
    };
    // With a balance of 123456789 the three gold texts would be "1.23e8", "123e6" and "123,4 Mln".
    // Engineering keeps the exponent a multiple of three, so 45678 becomes 45.6e3, and Short
    // writes its decimals after a comma. Short comes last because it is the default: placed first,
    // it would pass without any change of notation.
    const Case cases[] = {
        {"Scientific", gold.substr(0, 1) + "." + gold.substr(1, 2) + "e8", "4.56e4"},
        {"Engineering", gold.substr(0, 3) + "e6", "45.6e3"},
        {"Short", gold.substr(0, 3) + "," + gold.substr(3, 1) + " Mln", "45,6 K"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.notation);
        const json reply = run.Send({{"cmd", "display"}, {"notation", test.notation}});
        ASSERT_EQ(reply["ok"], true) << reply.dump();
        EXPECT_EQ(reply["display"]["notation"], test.notation);
        // No frame in between: the labels are written when the setting changes.
        EXPECT_EQ(run.Text(GoldText), test.gold);
        EXPECT_EQ(run.Text(MedalsText), test.medals);
        EXPECT_EQ(run.State()["profile"]["gold"]["text"], test.gold);
        EXPECT_EQ(run.State()["profile"]["gold"]["amount"], gold) << "the amount keeps every digit";
        EXPECT_TRUE(Holds(run.TextsUnder("WindowsCanvas/UpgradesWindow"), test.gold))
            << "the open shop shows the balance in the new notation";
    }
}

TEST(DriveDisplay, TheSettingsComeBackAfterARestartAndADamagedFileGivesTheDefaults) {
    const tests::TempFolder saves;
    const json chosen = json{{"notation", "Engineering"},
                             {"textSize", "Largest"},
                             {"textScale", 1.5},
                             {"palette", "ColourBlindSafe"},
                             {"reduceFlashing", true}};
    {
        SavedRun run(saves.Path());
        run.Send({{"cmd", "advance"}, {"seconds", 0.5}});
        // The text scale follows from the text size and is not sent. The reply must still equal
        // the full set, which shows that "Largest" alone leads to 1.5.
        json command = chosen;
        command.erase("textScale");
        command["cmd"] = "display";
        const json reply = run.Send(command);
        ASSERT_EQ(reply["ok"], true) << reply.dump();
        EXPECT_EQ(reply["display"], chosen);
    }
    // The notation belongs to the number type, not to one game, so it is shared by the whole
    // process. This is checked after the scope has destroyed the run; a notation left behind would
    // leak into later tests.
    EXPECT_EQ(bignum::InfInt::DisplayNotation(), bignum::Notation::Short) << "a game leaves the notation as it found it";
    {
        SavedRun run(saves.Path());
        run.Send({{"cmd", "advance"}, {"seconds", 0.5}});
        EXPECT_EQ(run.State()["display"], chosen);
        // Asked of a fresh number and not of a label, which shows that loading set the shared
        // notation as well as the reported setting: 123456 is cut to 123 thousands.
        EXPECT_EQ(bignum::InfInt(123456).ToString(), "123e3") << "the saved notation is in force";
    }

    const std::filesystem::path file = saves.Path() / "data" / "display.json";
    // Proves that the earlier runs wrote to this path, so the damage below lands on the file the
    // game uses.
    ASSERT_TRUE(std::filesystem::exists(file));
    // The damages are an unknown name, two values of the wrong type, a root that is no object and
    // a text cut off midway. The first three also hold a sound field, and the defaults are
    // expected even there, so one bad field discards the others.
    const std::string damages[] = {
        R"({"notation": "Roman", "textSize": "Large"})",
        R"({"notation": "Scientific", "reduceFlashing": "on"})",
        R"({"notation": "Scientific", "textSize": 2})",
        R"([1, 2])",
        "{\"notation\": \"Scien",
    };
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage);
        // The damage has to be written before the run is constructed, and each run ends with its
        // loop pass, so every damage meets a newly started game.
        engine::Files::WriteAtomically(file, damage);
        SavedRun run(saves.Path());
        run.Send({{"cmd", "advance"}, {"seconds", 0.2}});
        const json display = run.State()["display"];
        EXPECT_EQ(display["notation"], "Short");
        EXPECT_EQ(display["textSize"], "Normal");
        EXPECT_EQ(display["reduceFlashing"], false);
    }
}

/// Whether a muzzle's particle system is alive (playing or with particles in flight).
bool AnyMuzzleAlive(const GameSession& session) {
    // Starts at the object that owns the particle system and climbs through its parents, so a
    // system counts whether it sits on the "Muzzle" object itself or somewhere beneath it.
    for (const engine::ParticleSystem* system : session.Runtime().Particles().Systems()) {
        for (const engine::Transform* at = &system->Owner().GetTransform(); at != nullptr; at = at->Parent()) {
            if (at->Owner().Name() == "Muzzle" && system->IsAlive()) {
                return true;
            }
        }
    }
    return false;
}

/// Frames of `seconds` in which a muzzle flashed.
int FramesWithAFlash(SavedRun& run, double seconds) {
    // Samples the game after each 0.05 seconds, so 30 seconds give about 600 samples. One flash
    // that lasts over several samples is counted in each of them; the result tells whether there
    // were flashes, not how many shots were fired.
    int frames = 0;
    for (double time = 0.0; time < seconds; time += 0.05) {
        run.Send({{"cmd", "advance"}, {"seconds", 0.05}});
        frames += AnyMuzzleAlive(run.session) ? 1 : 0;
    }
    return frames;
}

TEST(DriveDisplay, ReducedFlashingKeepsTheMuzzlesDark) {
    const tests::TempFolder saves;
    SavedRun run(saves.Path());
    run.Send({{"cmd", "advance"}, {"seconds", 0.5}});
    // Pays for the hire below, which has to succeed for there to be a gun to watch.
    run.session.Game().GetProfileManager().AddGold(bignum::InfInt("1000000"));
    const json hired = run.Send({{"cmd", "hire"}, {"character", "Panda"}});
    ASSERT_EQ(hired["ok"], true) << hired.dump();
    // The first zombies take a while to walk into the Panda's reach.
    ASSERT_GT(FramesWithAFlash(run, 30.0), 0) << "the Panda's gun flashes as it shoots";

    // The setting is switched on after flashes have been seen in this same run; without that, a
    // count of zero afterwards would prove nothing.
    ASSERT_EQ(run.Send({{"cmd", "display"}, {"reduceFlashing", true}})["ok"], true);
    run.Send({{"cmd", "advance"}, {"seconds", 1.0}});  // the last flash fades
    EXPECT_EQ(FramesWithAFlash(run, 8.0), 0);
    // The counter is text, so a length above one means at least two characters and rules out a
    // plain "0".
    EXPECT_GT(run.State()["counters"]["goldEarned"].get<std::string>().size(), 1U) << "the Panda still shoots";
}

}  // namespace
}  // namespace gravetap::app
