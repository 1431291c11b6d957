// The cheat settings file: a fresh install has ads on and content locked, a switch is written the
// moment it changes and read back by the next start, and a bad file keeps what it could.
#include "game/services/CheatManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/files/Files.h"
#include "game/shared/Helper.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace gravetap::services {
namespace {

// The storage is built from the folder's path, so `folder` must stay declared first. Tests that
// start the manager twice on one rig simulate a restart over the same files.
struct CheatRig {
    tests::TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};

    // Uses the helper and the file name of the game itself, so a prepared file lies where the
    // manager will look.
    [[nodiscard]] std::filesystem::path File() const {
        return shared::Helper::GetSaveFilePath(storage, CheatManager::FileName);
    }
};

TEST(CheatManager, AFreshInstallHasAdsOnAndContentLocked) {
    CheatRig rig;
    CheatManager cheats(rig.storage);
    cheats.Initialize();
    EXPECT_TRUE(cheats.AdsEnabled());
    EXPECT_FALSE(cheats.AllContentUnlocked());
    EXPECT_EQ(rig.File().filename(), "cheatSettings");
}

TEST(CheatManager, EachSwitchIsSavedAtOnceAndRestoredByTheNextStart) {
    CheatRig rig;
    {
        // The scope ends the first manager, so the restarted one can take its values just from the
        // file.
        CheatManager cheats(rig.storage);
        cheats.Initialize();
        cheats.SetAdsEnabled(false);
        cheats.SetAllContentUnlocked(true);
        EXPECT_FALSE(cheats.IsDirty()) << "written, not waiting for the save manager";
    }
    const auto text = engine::Files::ReadAll(rig.File());
    ASSERT_TRUE(text);
    EXPECT_EQ(nlohmann::json::parse(*text), (nlohmann::json{{"adsEnabled", false}, {"allContent", true}}));
    CheatManager restarted(rig.storage);
    restarted.Initialize();
    EXPECT_FALSE(restarted.AdsEnabled());
    EXPECT_TRUE(restarted.AllContentUnlocked());
}

// The ads switch is read before the content switch. A bad "adsEnabled" therefore leaves both at
// their defaults, even with a valid "allContent" behind it, while a bad "allContent" keeps the ads
// value already read. An absent key is no fault and leaves its default. An array or cut-off JSON
// changes nothing.
TEST(CheatManager, AFileThatIsPartlyWrongKeepsWhatWasReadBeforeTheFault) {
    struct Case {
        const char* file;
        bool adsEnabled;
        bool allContent;
    };
    const Case cases[] = {
        {R"({})", true, false},
        {R"({"allContent": true})", true, true},
        {R"({"adsEnabled": false})", false, false},
        {R"({"adsEnabled": "no", "allContent": true})", true, false},
        {R"({"adsEnabled": false, "allContent": 1})", false, false},
        {R"([true, true])", true, false},
        {R"({"adsEnabled": fal)", true, false},
    };
    const tests::LogCapture log(spdlog::level::err);
    for (const Case& test : cases) {
        CheatRig rig;
        // Written before the manager is initialized, which is when the file is read. The new rig
        // per case keeps the files apart.
        engine::Files::WriteAtomically(rig.File(), test.file);
        CheatManager cheats(rig.storage);
        cheats.Initialize();
        EXPECT_EQ(cheats.AdsEnabled(), test.adsEnabled) << test.file;
        EXPECT_EQ(cheats.AllContentUnlocked(), test.allContent) << test.file;
    }
}

}  // namespace
}  // namespace gravetap::services
