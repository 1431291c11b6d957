// The composed game reports to the events file in its data folder: the first wave and a hire
// land once each, and a restart over the same data folder reports neither again.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "game/combat/CharacterCollection.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/root/GameInstaller.h"
#include "game/save/ProfileManager.h"
#include "game/services/AnalyticsEventsFile.h"
#include "game/services/AnalyticsManager.h"
#include "tests/app/HeadlessGame.h"

namespace gravetap::tests {
namespace {

class AnalyticsInGameTest : public ::testing::Test {
protected:
    /// One run of the whole game over the test's data folder, a few frames in.
    struct Run {
        explicit Run(AnalyticsInGameTest& test)
            : session(DefaultSessionOptions(test.saves.Path()), test.clock, test.random, test.audio) {
            for (int frame = 0; frame < 3; ++frame) {
                session.RunFrame(HeadlessGame::FrameSeconds);
            }
        }
        root::GameInstaller& Game() { return session.Game(); }
        app::GameSession session;
    };

    [[nodiscard]] std::vector<std::string> Events() const {
        std::vector<std::string> events;
        std::istringstream text(
            engine::Files::ReadAll(saves.Path() / "data" / services::AnalyticsEventsFile::FileName)
                .value_or(""));
        for (std::string line; std::getline(text, line);) {
            const nlohmann::json event = nlohmann::json::parse(line);
            std::string shown = event.at("event").get<std::string>();
            for (const auto& [name, value] : event.at("attributes").items()) {
                shown += " " + name + "=" + value.get<std::string>();
            }
            events.push_back(shown);
        }
        return events;
    }

    static void Hire(root::GameInstaller& game, shared::Character character) {
        game.GetProfileManager().AddGold(bignum::InfInt(1'000'000));
        game.GetCharacterCollection().BuyCharacter(
            character, *game.GetCharacterConfig().GetCharacterData(character).GetWeaponData(0));
    }

    TempFolder saves;
    engine::ManualClock clock{engine::DateTime::FromCalendar(2024, 5, 1, 12)};
    engine::Random random{7};
    app::SilentAudio audio;
};

TEST_F(AnalyticsInGameTest, TheFirstWaveAndAHireAreReportedOnceAcrossARestart) {
    {
        Run run(*this);
        Hire(run.Game(), shared::Character::Panda);
        EXPECT_EQ(run.Game().GetAnalyticsManager().ReportedWave(), 1);
    }
    const std::vector<std::string> first = Events();
    EXPECT_EQ(first, (std::vector<std::string>{"Wave_Started_Ordered Wave=1",
                                               "Character_Unlocked Character=Panda"}));
    {
        Run run(*this);
        Hire(run.Game(), shared::Character::Panda);
        EXPECT_EQ(run.Game().GetAnalyticsManager().ReportedCharacters(),
                  std::vector<shared::Character>{shared::Character::Panda});
    }
    // The restart loads wave 1 again (or starts wave 2); either way wave 1 and the Panda are not
    // reported twice.
    const std::vector<std::string> after = Events();
    ASSERT_GE(after.size(), first.size());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), after.begin()));
    for (std::size_t i = first.size(); i < after.size(); ++i) {
        EXPECT_NE(after[i], first[0]);
        EXPECT_NE(after[i], first[1]);
    }
}

}  // namespace
}  // namespace gravetap::tests
