// The long loop played on the shipped game, headless: five defenders hired, a night taken after a
// watched ad and won, its medals spent in the shop, the tank boost paid by an ad, then an hour of
// time travel bought, compared with the same profile left alone for an hour.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

#include "app/ShippedData.h"
#include "app/audio/SilentAudio.h"
#include "app/drive/RosterOrders.h"
#include "app/session/FrameClock.h"
#include "app/session/GameSession.h"
#include "engine/enums/EnumNames.h"
#include "engine/random/Random.h"
#include "engine/time/ManualClock.h"
#include "game/bignum/InfInt.h"
#include "game/boosts/NightManager.h"
#include "game/boosts/TimersManager.h"
#include "game/combat/CharacterCollection.h"
#include "game/progression/NightCycle.h"
#include "game/progression/PuzzleManager.h"
#include "game/progression/UpgradeInfo.h"
#include "game/progression/UpgradeManager.h"
#include "game/root/GameController.h"
#include "game/root/GameInstaller.h"
#include "game/save/ProfileManager.h"
#include "game/save/SaveManager.h"
#include "game/shared/AdType.h"
#include "game/shared/Character.h"
#include "game/shared/ResourceType.h"
#include "game/shared/TimerType.h"
#include "game/shared/UpgradeType.h"
#include "game/waves/ZombieManager.h"
#include "tests/app/AdAnswers.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace gravetap::tests {
namespace {

using bignum::InfInt;
using engine::TimeSpan;
using progression::NightCycle;
using shared::Character;
using shared::ResourceType;
using shared::TimerType;

constexpr double Frame = 1.0 / 60.0;
constexpr Character FirstFive[] = {Character::Panda, Character::Kitty, Character::Lizard, Character::Racoon,
                                   Character::Pig};

/// One player's game on its own save folder, from a wall-clock start of its own.
class Player {
public:
    Player(const std::filesystem::path& dataDir, engine::DateTime start)
        : clock(start), session(DefaultSessionOptions(dataDir), clock, random, audio) {}

    root::GameInstaller& Game() { return session.Game(); }

    void Run(double seconds) {
        for (double ran = 0.0; ran < seconds; ran += Frame) {
            session.RunFrame(Frame);
            frames.Advance(Frame);
        }
    }
    /// Frames until `done` holds, at most `limit` seconds; whether it came true.
    bool RunUntil(const std::function<bool()>& done, double limit) {
        for (double ran = 0.0; ran < limit; ran += Frame) {
            if (done()) {
                return true;
            }
            Run(Frame);
        }
        return done();
    }

    /// Gold granted as if earned, then the five first animals hired and levelled as the units
    /// window would, each paid in gold.
    void HireFiveStrong() {
        Game().GetProfileManager().AddGold(InfInt("100000000"));
        app::RosterOrders orders(Game().GetProfileManager(), Game().GetCharacterCollection(),
                                 Game().GetTimersManager());
        for (const Character animal : FirstFive) {
            const std::string name(engine::EnumName(animal));
            static_cast<void>(orders.Hire(nlohmann::ordered_json{{"character", name}}));
            for (int level = 0; level < 40; ++level) {
                static_cast<void>(orders.Upgrade(nlohmann::ordered_json{{"character", name}}));
            }
        }
    }

    void WatchAd(shared::AdType boost) {
        AdAnswers(session, [this] { Run(Frame); }).Watch(boost);
    }

    engine::ManualClock clock;
    engine::Random random{7};
    app::SilentAudio audio;
    app::GameSession session;
    app::FrameClock frames{clock};
};

progression::UpgradeInfo* CheapestAffordable(root::GameInstaller& game, ResourceType currency) {
    progression::UpgradeManager& shop = game.GetUpgradeManager();
    const auto* offers = shop.GetUpgradesByPriceType(currency);
    for (progression::UpgradeInfo* offer : *offers) {
        if (offer->IsVisible() && shop.CheckUpgradeAccess(offer->Data().UpgradeType) &&
            game.GetProfileManager().CanSpendResource(currency, offer->Price() ? *offer->Price() : InfInt::Zero,
                                                      offer->PriceGasoline())) {
            return offer;
        }
    }
    return nullptr;
}

progression::UpgradeInfo* TimeTravelOffer(root::GameInstaller& game, int seconds) {
    for (progression::UpgradeInfo* offer : *game.GetUpgradeManager().GetUpgradesByPriceType(ResourceType::Gasoline)) {
        if (offer->Data().UpgradeType == shared::UpgradeType::TimeTravel && offer->Data().Parameter == seconds) {
            return offer;
        }
    }
    return nullptr;
}

TEST(LongLoopScenario, HireANightTheShopTheTankAndAnHourOfTimeTravelAsAnHourAway) {
    TempFolder travelFolder;
    Player player(travelFolder.Path(), engine::DateTime::FromCalendar(2024, 5, 1, 12));
    root::GameInstaller& game = player.Game();
    player.Run(1.0);

    // Five hired: the night is offered, behind its lock.
    player.HireFiveStrong();
    NightCycle& night = game.GetNightCycle();
    ASSERT_TRUE(night.IsOffered());
    EXPECT_TRUE(night.IsLocked()) << "the fifth hire starts the night lock";

    // The lock is skipped with a watched ad; the night's wave is fought to its end and the reset taken.
    player.WatchAd(shared::AdType::Night);
    ASSERT_EQ(night.GetStage(), NightCycle::Stage::Night);
    ASSERT_TRUE(player.RunUntil([&] { return night.GetStage() == NightCycle::Stage::Won; }, 240.0))
        << "the strong five win the night's wave";
    const int boxesBefore = game.GetPuzzleManager().GetBoxCount();
    night.Finish();
    EXPECT_EQ(night.GetStage(), NightCycle::Stage::Day);
    EXPECT_GT(night.MedalsGained(), InfInt::Zero);
    EXPECT_EQ(game.GetProfileManager().Medals(), night.MedalsGained()) << "the first night's medals";
    EXPECT_EQ(game.GetCharacterCollection().GetPurchasedCharactersCount(), 0) << "the defenders went home";
    EXPECT_GE(game.GetPuzzleManager().GetBoxCount() - boxesBefore, 2);
    EXPECT_TRUE(game.GetNightManager().FirstNightPassed());

    // The medals buy an offer of the shop.
    progression::UpgradeInfo* medalOffer = CheapestAffordable(game, ResourceType::Medals);
    ASSERT_NE(medalOffer, nullptr) << "the first night pays for a medal offer";
    const InfInt medalsBefore(game.GetProfileManager().Medals());
    ASSERT_TRUE(game.GetUpgradeManager().BuyUpgrade(*medalOffer));
    EXPECT_LT(game.GetProfileManager().Medals(), medalsBefore);

    // Beyond the first boss, where time away pays, with the tank boost running.
    player.HireFiveStrong();
    const int firstBoss = game.GetGameConfig().waveSettings.firstBossWaveNumber;
    ASSERT_TRUE(player.RunUntil([&] { return game.GetZombieManager().WaveNumber > firstBoss + 1; }, 900.0));
    player.WatchAd(shared::AdType::Tank);
    ASSERT_TRUE(game.GetCharacterCollection().IsCharacterPurchased(Character::Tankist));
    ASSERT_TRUE(game.GetCharacterCollection().IsCharacterPurchased(Character::Tank));

    // The same profile, left alone for an hour from this moment.
    player.session.Pause(true);  // writes everything, the exit time too
    player.session.Pause(false);
    TempFolder awayFolder;
    std::filesystem::copy(travelFolder.Path(), awayFolder.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    const engine::DateTime leftAt = player.clock.UtcNow();

    const InfInt goldBefore(game.GetProfileManager().Gold());
    const TimeSpan tankLeft = game.GetTimersManager().GetTimeToEnd(TimerType::Tank);
    progression::UpgradeInfo* hour = TimeTravelOffer(game, 3600);
    ASSERT_NE(hour, nullptr);
    ASSERT_TRUE(game.GetUpgradeManager().BuyUpgrade(*hour));
    ASSERT_TRUE(player.RunUntil([&] { return game.GetGameController().LastExitTime() > leftAt - TimeSpan::FromHours(2); }, 5.0))
        << "the jump is made";
    InfInt travelledGold(game.GetProfileManager().Gold());
    travelledGold.SubStract(goldBefore);
    const int travelledWave = game.GetZombieManager().WaveNumber;
    const TimeSpan tankAfterTravel = game.GetTimersManager().GetTimeToEnd(TimerType::Tank);

    Player away(awayFolder.Path(), leftAt + TimeSpan::FromHours(1));
    const InfInt awayGoldBefore(away.Game().GetProfileManager().Gold());
    away.Run(Frame * 2);  // the late start pays the hour
    InfInt awayGold(away.Game().GetProfileManager().Gold());
    awayGold.SubStract(awayGoldBefore);

    EXPECT_GT(travelledGold, InfInt::Zero) << "an hour of waves paid";
    EXPECT_EQ(travelledWave, away.Game().GetZombieManager().WaveNumber);
    // Both pay the same waves; the traveller's field fought on for the frames its window took.
    InfInt difference(travelledGold > awayGold ? travelledGold : awayGold);
    difference.SubStract(travelledGold > awayGold ? awayGold : travelledGold).Multiply(100);
    EXPECT_LE(difference, awayGold) << travelledGold.ToFullString() << " vs "
                                                          << awayGold.ToFullString();
    EXPECT_NEAR(tankAfterTravel.TotalSeconds(), (tankLeft - TimeSpan::FromHours(1)).TotalSeconds(), 5.0)
        << "the boost is an hour shorter";
    EXPECT_NEAR(away.Game().GetTimersManager().GetTimeToEnd(TimerType::Tank).TotalSeconds(),
                tankAfterTravel.TotalSeconds(), 5.0);
    EXPECT_TRUE(away.Game().GetCharacterCollection().IsCharacterPurchased(Character::Tank));
}

}  // namespace
}  // namespace gravetap::tests
