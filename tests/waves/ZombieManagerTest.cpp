// The wave generator over the real record pool and spawn queue: growth, kinds and types, the next wave,
// rewinds, nights, offline progress, time travel, the tutorial, the cheats, and its save file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/enums/EnumNames.h"
#include "engine/files/Files.h"
#include "engine/time/ManualClock.h"
#include "game/bignum/InfInt.h"
#include "game/config/GameConfig.h"
#include "game/shared/Helper.h"
#include "game/shared/Signals.h"
#include "game/waves/ZombieFactory.h"
#include "game/waves/ZombieManager.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieController.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WaveRig.h"
#include "tests/zombies/AnimationTestRig.h"

namespace gravetap::waves {
namespace {

using bignum::InfInt;
using engine::DateTime;
using shared::TutorialAction;
using zombies::Zombie;
using shared::ZombieType;

// ---- doubles of the collaborators that come later ------------------------------------------------

class TutorialDouble final : public waves::ITutorialWaves {
public:
    // The defaults describe a finished tutorial (enabled, with the action Complete), so a test
    // that passes this double unchanged gets ordinary waves.
    bool enabled = true;
    TutorialAction action = TutorialAction::Complete;
    bool startsNewWave = false;
    int wavesOffset = 0;
    // The size of a scripted wave: 50 health over 2 zombies gives 25 each.
    std::string waveHP = "50";
    int zombieCount = 2;
    bool handDDUnlocked = false;
    // Set by the generator and not by the tests, which shows that it hands itself over.
    ZombieManager* manager = nullptr;
    // Calls in the order received, as text, so one comparison checks which calls came, how many
    // and in what order.
    std::vector<std::string> reports;

    [[nodiscard]] bool IsTutorialEnabled() const override { return enabled; }
    [[nodiscard]] TutorialAction ActiveAction() const override { return action; }
    [[nodiscard]] bool ActiveStepStartsNewWave() const override { return startsNewWave; }
    [[nodiscard]] int WavesOffset() const override { return wavesOffset; }
    [[nodiscard]] waves::TutorialWaveSize GetWave() const override { return {waveHP, zombieCount}; }
    void CompleteTutorialStep(TutorialAction reported) override {
        reports.push_back("CompleteTutorialStep " + engine::EnumName(reported));
    }
    void StartHandDDTutorial() override { reports.emplace_back("StartHandDDTutorial"); }
    [[nodiscard]] bool IsHandDDUnlocked() const override { return handDDUnlocked; }
    void SetZombieManager(ZombieManager& zombieManager) override { manager = &zombieManager; }
};

class NightDouble final : public waves::INightState {
public:
    bool active = false;
    [[nodiscard]] bool IsNightActive() const override { return active; }
};

class NightEndWindowDouble final : public waves::INightEndWindowOpener {
public:
    int opened = 0;
    void OpenNightEndWindow() override { ++opened; }
};

class AnalyticsDouble final : public waves::IWaveAnalytics {
public:
    std::vector<int> waves;
    void SendWaveStarted(int waveNumber) override { waves.push_back(waveNumber); }
};

struct StartedWave {
    int wave;
    std::string health;
    ZombieType type;

    friend bool operator==(const StartedWave&, const StartedWave&) = default;
    // GoogleTest finds this by argument-dependent lookup and uses it in failure messages instead
    // of dumping the object's bytes.
    friend void PrintTo(const StartedWave& started, std::ostream* out) {
        *out << "wave " << started.wave << ", health " << started.health << ", "
             << engine::EnumName(started.type);
    }
};

// Takes a span so that a test can pass the whole of LiveZombies() or, through subspan, just the
// records of its newest wave, which stand after the older ones.
std::vector<ZombieType> TypesOf(std::span<Zombie* const> zombies) {
    std::vector<ZombieType> types;
    for (const Zombie* zombie : zombies) {
        types.push_back(zombie->Type());
    }
    return types;
}

// ---- the rig -------------------------------------------------------------------------------------

/// The worked example of the balance: first waves of 10, a first boss of 200 at wave 10, decades of
/// ten waves, bosses tripling, a quarter of the decade's start added per wave, 5 zombies growing by 1
/// up to 40, the next wave once at most 2 are left; no extra waves unless a test asks for them.
class ZombieManagerTest : public ::testing::Test, protected tests::WaveRig<zombies::rig::ScriptedRandom> {
protected:
    ZombieManagerTest() {
        // Connected before a generator exists, so that signals fired while a save is loading are
        // recorded too.
        _waveStarted =
            signals->Get<shared::WaveStartedSignal>().Connect<&ZombieManagerTest::OnWaveStarted>(*this);
        _zombiesCount =
            signals->Get<shared::UpdateZombiesCountSignal>().Connect<&ZombieManagerTest::OnZombiesCount>(*this);
        config::WaveSetting& waves = gameConfig.waveSettings;
        waves.startWave = 0;
        waves.firstWaveHP = 10;
        waves.firstBossHP = 200;
        waves.firstBossWaveNumber = 10;
        waves.waveMultiplier = 0.25F;
        waves.bossPeriod = 10;
        waves.bossHPMultiplier = 3;
        waves.startZombieCount = 5;
        waves.zombieCountStep = 1;
        waves.maxZombieCount = 40;
        waves.extraZombiePercent = 0.2F;
        waves.zombiesToStartNewWave = 2;
        // An extra wave is one where the wave number plus the offset is a multiple of the period,
        // so with 1000 and 1 the first is wave 999, far beyond the waves played here.
        waves.extraWavePeriod = 1000;
        waves.extraWaveFirstOffset = 1;
        gameConfig.nightSettings.waveCorrection = 2;
    }

    // The recorders and connections are declared after manager and would be destroyed before it,
    // so the generator goes first, while what it signals can still be received.
    ~ZombieManagerTest() override { manager.reset(); }

    /// A new generator over the test's saves folder, started by the container (which loads the save).
    ZombieManager& Create(bool withTutorial = false) {
        // The old generator is destroyed before the new one is built, so two do not answer the
        // same signals. References returned by earlier calls of Create or AtWave dangle from here
        // on.
        manager.reset();
        ZombieManager::Services services = generator.ManagerServices();
        // Without a tutorial the generator gets a null pointer, not a disabled double; it has to
        // cope with both.
        services.tutorial = withTutorial ? &tutorial : nullptr;
        services.night = &night;
        services.nightEndWindow = &nightEnd;
        services.analytics = &analytics;
        manager = std::make_unique<ZombieManager>(services);
        // The save is read here, so a test must write the file, set the clock and script the
        // random draws before it calls Create.
        manager->Initialize();
        return *manager;
    }

    /// The generator at wave `wave`, as offline progress would leave it, with that wave started.
    ZombieManager& AtWave(int wave, bool withTutorial = false) {
        ZombieManager& zombies = Create(withTutorial);
        // Offline progress leaves the number one below the wave asked for, and Start then raises
        // it: for 25 it is 24 after this line and 25 after the next.
        zombies.UpdateAfterOffline(wave);
        zombies.Start();
        return zombies;
    }

    // Announces a death by signal alone, with no body on a road; the rig's one controller goes
    // along with each of them.
    void Kill(Zombie& zombie) { signals->Get<shared::ZombieDiedSignal>().Fire(deathController, zombie); }

    /// Kills the oldest live records, one by one.
    void KillOldest(int count) {
        for (int i = 0; i < count; ++i) {
            // The front is read anew each time because a death removes its record from the list.
            // The list must not be empty here, so count may not exceed the live records, including
            // those of a wave started on the way.
            Kill(*manager->LiveZombies().front());
        }
    }

    [[nodiscard]] std::filesystem::path SaveFile() const { return folder.Path() / "data" / "zombies.json"; }

    void WriteSave(const std::string& text) const {
        // An output stream does not create folders. The unnamed stream below closes at the end of
        // its statement, so the file is complete when Create reads it.
        std::filesystem::create_directories(SaveFile().parent_path());
        std::ofstream(SaveFile()) << text;
    }

    /// A sound save of wave 14 with two live records, written today.
    nlohmann::json ValidSave() const {
        // The numbers agree with each other: 300 health over 15 zombies is 20 each, and the two
        // records hold 7 and 20 of that. The lower-case "fire" serves the check that names ignore
        // case. The clock's own time in "now" keeps the main type from rotating on load, and tests
        // of damaged saves change one thing in this document.
        return {
            {"now", shared::Helper::ToUnixTimeMs(clock.UtcNow())},
            {"waveHP", InfInt(300).Serialize()},
            {"decadeHP", InfInt(200).Serialize()},
            {"hpPerZombie", InfInt(20).Serialize()},
            {"zombieCount", 15},
            {"decadeCount", 14},
            {"waveNumber", 14},
            {"mainType", "fire"},
            {"otherMainTypes", {"Acid", "Basic", "Armor", "Electro"}},
            {"otherAddTypes", {"Acid"}},
            {"aliveCount", 2},
            {"lastBossAlive", false},
            {"zombies",
             {
                 {{"type", "Fire"},
                  {"isBoss", false},
                  {"health", InfInt(7).Serialize()},
                  {"healthMax", InfInt(20).Serialize()}},
                 {{"type", "Acid"},
                  {"isBoss", false},
                  {"health", InfInt(20).Serialize()},
                  {"healthMax", InfInt(20).Serialize()}},
             }},
        };
    }

    void OnWaveStarted(int wave, const InfInt& health, ZombieType type) {
        startedWaves.push_back({wave, health.ToFullString(), type});
    }
    void OnZombiesCount(int count) { zombiesCounts.push_back(count); }


    TutorialDouble tutorial;
    NightDouble night;
    NightEndWindowDouble nightEnd;
    AnalyticsDouble analytics;
    std::unique_ptr<ZombieManager> manager;

    std::vector<StartedWave> startedWaves;
    std::vector<int> zombiesCounts;

private:
    engine::Connection _waveStarted;
    engine::Connection _zombiesCount;
};

// ---- waves grown one by one ----------------------------------------------------------------------

struct GrownWave {
    int wave;
    const char* health;
    int zombieCount;
    bool isBoss;
    // The wave's health divided among its zombies, in whole units: wave 12 has 250 / 15 = 16.
    const char* healthPerZombie;
};

// Grows 21 waves without a single death, so records pile up and both bosses stay alive. Each wave
// adds a quarter of the decade's start: 200 x 0.25 = 50, so wave 12 has 250 and wave 19 has 200 +
// 8 x 50 = 600. A boss wave makes one zombie, but the stored count still grows by one there: 13 at
// wave 9, 14 at wave 11.
TEST_F(ZombieManagerTest, WavesGrowThroughTheFirstDecadesAndBosses) {
    ZombieManager& zombies = Create();
    const std::vector<GrownWave> expected = {
        {1, "10.0", 5, false, "2"},     {2, "12.50", 6, false, "2"},
        {3, "15.0", 7, false, "2"},     {9, "30.0", 13, false, "2"},
        {10, "200.0", 1, true, "200"},   // one boss carries it all
        {11, "200.0", 14, false, "14"},  // the boss's health over the count stored before the boss
        {12, "250.0", 15, false, "16"}, {19, "600.0", 22, false, "27"},
        {20, "600.0", 1, true, "600"},  // the boss of wave 10 times 3
        {21, "600.0", 23, false, "26"},
    };
    std::size_t next = 0;
    for (int wave = 1; wave <= 21; ++wave) {
        // Marks where this wave's records will begin, as those of earlier waves are still in the
        // list.
        const std::size_t before = zombies.LiveZombies().size();
        // The argument is Default even for waves 10 and 20, yet they come out as boss waves: the
        // kind follows from the wave number.
        zombies.StartNewWave(WaveType::Default);
        ASSERT_EQ(zombies.WaveNumber, wave);
        const std::span<Zombie* const> made = zombies.LiveZombies().subspan(before);
        EXPECT_EQ(generator.factory.QueuedCount(), zombies.LiveZombies().size())
            << "every record waits at the spawner";
        // The closed form keeps waves 1 to 3 at 10, while wave 2 grown step by step already has
        // 12.50, so the two are compared from the first boss on. Counts are left out of the
        // comparison: the grown wave 21 has 23 zombies, the closed form gives 14 + 4 = 18.
        if (wave >= 10) {
            const InfInt closedForm(zombies.CalculateWaveHP(wave));
            EXPECT_EQ(zombies.CurrentWaveHP(), closedForm)
                << "wave " << wave << " agrees with the closed form";
        }
        // Rows stand in ascending order of wave, so one index is enough; a wave without a row gets
        // just the general checks above.
        if (next == expected.size() || expected[next].wave != wave) {
            continue;
        }
        const GrownWave& row = expected[next++];
        EXPECT_EQ(zombies.CurrentWaveHP().DebugToString(), row.health) << "wave " << wave;
        EXPECT_EQ(zombies.CurrentZombieCount(), row.zombieCount) << "wave " << wave;
        ASSERT_EQ(made.size(), static_cast<std::size_t>(row.zombieCount)) << "wave " << wave;
        for (const Zombie* zombie : made) {
            EXPECT_EQ(zombie->IsBoss(), row.isBoss) << "wave " << wave;
            EXPECT_EQ(zombie->Type(), ZombieType::Basic);
            EXPECT_EQ(zombie->HP().ToFullString(), row.healthPerZombie) << "wave " << wave;
            EXPECT_EQ(zombie->HealthMax(), zombie->HP());
        }
    }
    // Fails if a row was passed over, for instance because the table is out of order.
    EXPECT_EQ(next, expected.size());
    EXPECT_EQ(zombies.CurrentDecadeStartHP().ToFullString(), "600");
    EXPECT_EQ(zombies.CurrentDecadeZombieCount(), 23);
    EXPECT_TRUE(zombies.IsLastBossAlive());
    EXPECT_EQ(analytics.waves.size(), 21U);
    ASSERT_EQ(startedWaves.size(), 21U);
    EXPECT_EQ(startedWaves[9], (StartedWave{10, "200", ZombieType::Basic}));
    EXPECT_EQ(zombiesCounts.back(), static_cast<int>(zombies.LiveZombies().size()));
    EXPECT_TRUE(zombies.IsDirty());
}

TEST_F(ZombieManagerTest, AdditionalTypesTakeTheirShareAndRepeatsWeighTheDraw) {
    // Fire is unlocked twice and the list keeps both entries. From wave 4 it reads Fire, Acid,
    // Fire, so an even draw gives Fire two chances in three.
    zombieConfig.AddCustomWave({2, config::ZombieWaveEvent::UnlockAddZombieType, ZombieType::Fire});
    zombieConfig.AddCustomWave({3, config::ZombieWaveEvent::UnlockAddZombieType, ZombieType::Acid});
    zombieConfig.AddCustomWave({4, config::ZombieWaveEvent::UnlockAddZombieType, ZombieType::Fire});
    ZombieManager& zombies = Create();
    zombies.StartNewWave(WaveType::Default);
    EXPECT_EQ(TypesOf(zombies.LiveZombies()), std::vector<ZombieType>(5, ZombieType::Basic));

    zombies.StartNewWave(WaveType::Default);  // 6 zombies, ceiling of 1.2 of them extra
    EXPECT_EQ(TypesOf(zombies.LiveZombies().subspan(5)),
              (std::vector<ZombieType>{ZombieType::Basic, ZombieType::Basic, ZombieType::Basic,
                                       ZombieType::Basic, ZombieType::Fire, ZombieType::Fire}));

    zombies.StartNewWave(WaveType::Default);
    // Discards what was asked for the earlier waves, so that just wave 4's two draws are checked.
    // Index 1 picks Acid and index 2 the second Fire.
    random.asked.clear();
    random.draws = {1, 2};
    zombies.StartNewWave(WaveType::Default);  // 8 zombies, 2 extra, drawn from Fire, Acid, Fire
    EXPECT_EQ(zombies.OtherAddTypes().size(), 3U);
    EXPECT_EQ(random.asked, (std::vector<int>{3, 3}));
    // Waves 1 to 3 left 5 + 6 + 7 = 18 records, so wave 4 begins at index 18. 8 x 0.2 = 1.6 is
    // rounded up to 2 extras, which follow the 6 of the main type.
    const std::vector<ZombieType> wave4 = TypesOf(zombies.LiveZombies().subspan(18));
    EXPECT_EQ(wave4, (std::vector<ZombieType>{ZombieType::Basic, ZombieType::Basic, ZombieType::Basic,
                                              ZombieType::Basic, ZombieType::Basic, ZombieType::Basic,
                                              ZombieType::Acid, ZombieType::Fire}));
}

TEST_F(ZombieManagerTest, AnExtraWaveIsOfOneTypeOnly) {
    gameConfig.waveSettings.extraWavePeriod = 10;
    gameConfig.waveSettings.extraWaveFirstOffset = 5;  // waves 5, 15, 25 ...
    struct ExtraCase {
        const char* name;
        std::vector<config::CustomWaveSettings> customWaves;
        std::vector<ZombieType> expected;
    };
    // Wave 5 has 5 + 4 = 9 zombies, and 9 x 0.2 = 1.8, rounded up, makes 2 of them extras. With
    // nothing unlocked, or with a type named by a CustomWave event, the full 9 appear; once an
    // additional type is unlocked, 9 - 2 = 7 are made.
    const std::vector<ExtraCase> cases = {
        {"nothing unlocked: the main type", {}, std::vector<ZombieType>(9, ZombieType::Basic)},
        {"a custom wave names the type",
         {{5, config::ZombieWaveEvent::CustomWave, ZombieType::Electro}},
         std::vector<ZombieType>(9, ZombieType::Electro)},
        {"another event keeps the main type; the extra count is left out",
         {{5, config::ZombieWaveEvent::UnlockAddZombieType, ZombieType::Fire}},
         std::vector<ZombieType>(7, ZombieType::Basic)},
        {"no custom wave: one type drawn from the unlocked ones",
         {{4, config::ZombieWaveEvent::UnlockAddZombieType, ZombieType::Armor}},
         std::vector<ZombieType>(7, ZombieType::Armor)},
    };
    for (const ExtraCase& item : cases) {
        SCOPED_TRACE(item.name);
        // The cases share one configuration, so entries of the previous case would otherwise carry
        // over into this one.
        zombieConfig.ClearCustomWaves();
        for (const config::CustomWaveSettings& customWave : item.customWaves) {
            zombieConfig.AddCustomWave(customWave);
        }
        // Stopping at wave 4 lets an unlock set for that wave take effect before wave 5, the extra
        // one, is started and looked at by itself.
        ZombieManager& zombies = AtWave(4);
        const std::size_t before = zombies.LiveZombies().size();
        zombies.StartNewWave(WaveType::Default);
        EXPECT_EQ(TypesOf(zombies.LiveZombies().subspan(before)), item.expected);
    }
}

TEST_F(ZombieManagerTest, ABossWaveThatIsAnExtraWaveHasNoBoss) {
    gameConfig.waveSettings.extraWavePeriod = 10;
    // With offset 0 and period 10, wave 10 is both the first boss wave and an extra wave. It still
    // has one zombie with the full 200 health, but without the boss flag. The living-boss flag
    // must stay off, since no boss's death would come to clear it.
    gameConfig.waveSettings.extraWaveFirstOffset = 0;
    ZombieManager& zombies = AtWave(10);
    ASSERT_EQ(zombies.LiveZombies().size(), 1U);
    EXPECT_FALSE(zombies.LiveZombies().front()->IsBoss());
    EXPECT_EQ(zombies.LiveZombies().front()->HP().ToFullString(), "200");
    EXPECT_FALSE(zombies.IsLastBossAlive()) << "no boss walks, so none can be alive";
}

TEST_F(ZombieManagerTest, CheatsClearTheWaveAndStartTestWaves) {
    ZombieManager& zombies = AtWave(25);
    // A test wave replaces what is running: the records of wave 25 leave both the list and the
    // spawner's queue, and five zombies of 2 health come, one of each type.
    zombies.StartTestWave();
    EXPECT_EQ(TypesOf(zombies.LiveZombies()),
              (std::vector<ZombieType>{ZombieType::Acid, ZombieType::Armor, ZombieType::Basic,
                                       ZombieType::Electro, ZombieType::Fire}));
    EXPECT_EQ(zombies.LiveZombies().front()->HP().ToFullString(), "2");
    EXPECT_EQ(zombies.WaveNumber, 0) << "a test wave goes back to the start wave";
    EXPECT_EQ(generator.factory.QueuedCount(), 5U) << "the lost wave's queue was cleared";

    zombies.StartTestBossWave(ZombieType::Electro);
    // One live record, not six: the five of the test wave were dropped in their turn.
    ASSERT_EQ(zombies.LiveZombies().size(), 1U);
    const Zombie& boss = *zombies.LiveZombies().front();
    EXPECT_TRUE(boss.IsBoss());
    EXPECT_EQ(boss.Type(), ZombieType::Electro);
    EXPECT_EQ(boss.HP().ToFullString(), "10");

    tests::LogCapture log;
    // A refused call leaves the running wave as it was and logs the type's name, so the one record
    // counted next is the Electro boss of the call before.
    zombies.StartTestBossWave(ZombieType::Unknown);
    EXPECT_EQ(zombies.LiveZombies().size(), 1U) << "a boss of no type is refused";
    EXPECT_NE(log.Text().find("Unknown"), std::string::npos);

    // The test waves had put the number back to 0, so clearing them and starting the next wave
    // gives wave 1 with its 5 zombies.
    zombies.OnDebugRemoveZombies();
    EXPECT_EQ(zombies.WaveNumber, 1);
    EXPECT_EQ(zombies.LiveZombies().size(), 5U);
    EXPECT_EQ(generator.factory.QueuedCount(), 5U);
}

// ---- deaths --------------------------------------------------------------------------------------

TEST_F(ZombieManagerTest, TheNextWaveStartsWhenFewAreLeft) {
    ZombieManager& zombies = Create();
    zombies.Start();
    ASSERT_EQ(pool.ModelsActive(), 5);
    // Drops what was reported at the start, so the list checked below begins with the first death.
    zombiesCounts.clear();

    // 5 - 2 = 3 is still above the limit of 2 set in the fixture. The third death reaches it, and
    // wave 2 adds 6 to the 2 left, 8 in total.
    KillOldest(2);
    EXPECT_EQ(zombies.WaveNumber, 1);
    EXPECT_EQ(pool.ModelsActive(), 3) << "the dead go back to the pool";
    KillOldest(1);
    EXPECT_EQ(zombies.WaveNumber, 2) << "at most 2 left";
    EXPECT_EQ(zombies.LiveZombies().size(), 8U);
    // A death reports its own count before the wave it starts reports another, so 2 comes before
    // 8.
    EXPECT_EQ(zombiesCounts, (std::vector<int>{4, 3, 2, 8}));

    // Taken from the same pool but not given to the generator. Its death must change nothing: 8
    // live records and this one make 9, and the test has to return it itself.
    Zombie& stranger = pool.GetZombieModel(ZombieType::Acid, InfInt(5), false);
    Kill(stranger);
    EXPECT_EQ(zombies.LiveZombies().size(), 8U);
    EXPECT_EQ(pool.ModelsActive(), 9) << "a record the generator does not hold is not its to return";
    pool.ReturnZombieModel(stranger);

    // Dispose ends the listening, so a death signalled afterwards leaves its record in the list.
    zombies.Dispose();
    KillOldest(1);
    EXPECT_EQ(zombies.LiveZombies().size(), 8U) << "no longer listening";
}

TEST_F(ZombieManagerTest, ADeathThatStartsNoWaveAllocatesNothing) {
    ZombieManager& zombies = Create();
    zombies.Start();
    // The fixture's own recorder appends on each death; without room reserved beforehand, its
    // growth would be counted against the generator.
    zombiesCounts.reserve(16);
    const tests::AllocationCounter allocations;
    // Two deaths leave 3, one above the limit, so no wave starts within the counted stretch.
    KillOldest(2);
    EXPECT_EQ(allocations.Count(), 0U);
    EXPECT_EQ(zombies.LiveZombies().size(), 3U);
}

TEST_F(ZombieManagerTest, KillingTheBossClearsTheLivingBossFlag) {
    ZombieManager& zombies = AtWave(10);
    ASSERT_TRUE(zombies.IsLastBossAlive());
    // The boss is alone in its wave, so its death leaves nobody and wave 11 starts at once. The
    // flag must be cleared and stay cleared through that start.
    KillOldest(1);
    EXPECT_FALSE(zombies.IsLastBossAlive());
    EXPECT_EQ(zombies.WaveNumber, 11);
}

TEST_F(ZombieManagerTest, ANightEndsWhenItsLastZombieDies) {
    ZombieManager& zombies = Create();
    zombies.Start();
    night.active = true;
    // One zombie is left, under the limit of 2 that starts a wave by day. At night neither a wave
    // nor the window may come until the list is empty.
    KillOldest(4);
    EXPECT_EQ(zombies.WaveNumber, 1) << "no new wave during a night";
    EXPECT_EQ(nightEnd.opened, 0);
    KillOldest(1);
    EXPECT_EQ(nightEnd.opened, 1);
    EXPECT_TRUE(zombies.IsDirty());
}

// ---- rewinds, night, offline --------------------------------------------------------------------

TEST_F(ZombieManagerTest, BarricadeBreaksRewind) {
    // Each case runs offline progress, then the boss's death if asked for, then further starts
    // without deaths, and breaks the barricades. BarricadesRewind tells two kinds of break apart:
    // -1 when the generator returns to the boss wave of a decade, 0 when it goes a single wave
    // back.
    struct RewindCase {
        const char* name;
        int offlineWave;  // the wave started by offline progress
        int moreWaves;    // then started by deaths
        bool killBoss;
        int expectedWave;
        int expectedRewind;
        // The wave whose closed-form health becomes the decade's start. 0 stands for the time
        // before the first boss, where that health is the first wave's 10.
        int decadeStart;
        // With the first boss at 10 and a period of five, bosses come at 10, 15, 20 and so on.
        // Wave 37 then belongs to the boss of 35, and wave 36 with that boss still alive falls
        // back one decade more, to 30.
        int bossPeriod = 10;
    };
    const std::vector<RewindCase> cases = {
        {"wave 37 goes back to the decade's start", 37, 0, false, 30, -1, 30},
        {"wave 31 with the wave-30 boss alive replays that decade", 30, 1, false, 20, -1, 20},
        {"wave 31 with the boss dead", 30, 0, true, 30, -1, 30},  // its death started wave 31
        {"the boss wave itself", 30, 0, false, 30, -1, 30},
        {"before the first boss one wave back", 7, 0, false, 6, 0, 0},
        {"inside the first boss's decade back to that boss", 15, 0, false, 10, -1, 10},
        {"wave 11 with the first boss alive one wave back", 10, 1, false, 10, 0, 0},
        {"decades of five: wave 37 goes back to 35", 37, 0, false, 35, -1, 35, 5},
        {"decades of five: wave 36 with the wave-35 boss alive", 35, 1, false, 30, -1, 30, 5},
    };
    for (const RewindCase& item : cases) {
        SCOPED_TRACE(item.name);
        gameConfig.waveSettings.bossPeriod = item.bossPeriod;
        ZombieManager& zombies = AtWave(item.offlineWave);
        if (item.killBoss) {
            KillOldest(1);
        }
        for (int i = 0; i < item.moreWaves; ++i) {
            // Nobody dies in between, so a boss of the starting wave is still alive when the
            // barricades break.
            zombies.StartNewWave(WaveType::Default);
        }
        // Taken before the break to show that it leaves the spawner's queue alone, which a night
        // does not.
        const std::size_t queued = generator.factory.QueuedCount();

        zombies.OnBarricadesBroken();
        EXPECT_EQ(zombies.WaveNumber, item.expectedWave);
        EXPECT_EQ(zombies.BarricadesRewind, item.expectedRewind);
        EXPECT_TRUE(zombies.LiveZombies().empty());
        EXPECT_EQ(generator.factory.QueuedCount(), queued) << "queued records of the lost wave stay queued";
        EXPECT_FALSE(zombies.IsWaveStarted());
        EXPECT_FALSE(zombies.IsLastBossAlive());
        // The values grown wave by wave are replaced by closed-form ones, and the three counts
        // checked below become equal, whichever wave was reached.
        EXPECT_EQ(zombies.CurrentWaveHP(), InfInt(zombies.CalculateWaveHP(item.expectedWave)));
        EXPECT_EQ(zombies.CurrentDecadeStartHP(), InfInt(zombies.CalculateWaveHP(item.decadeStart)));
        const int count = zombies.CalculateZombieCount(item.expectedWave);
        EXPECT_EQ(zombies.CurrentZombieCount(), count);
        EXPECT_EQ(zombies.CurrentDecadeZombieCount(), count);
        EXPECT_EQ(zombies.ZombieCountBeforeBoss(), count);

        // The break left no wave running, so the first signal starts one. The second finds it
        // running and must not spend another wave number.
        signals->Get<shared::StartNewWaveSignal>().Fire();  // the barricades-broken window closes
        EXPECT_EQ(zombies.WaveNumber, item.expectedWave + 1);
        signals->Get<shared::StartNewWaveSignal>().Fire();
        EXPECT_EQ(zombies.WaveNumber, item.expectedWave + 1) << "ignored while a wave runs";
    }
}

TEST_F(ZombieManagerTest, AfterABreakAtTheBossWaveTheAfterBossWaveTakesTheClosedFormCount) {
    ZombieManager& zombies = AtWave(30);
    // With the boss alive on its own wave, the break stays at wave 30 and stores that wave's
    // closed-form count as the count before the boss, which wave 31 then takes. The decade's start
    // is 200 x 3 x 3 = 1800, two decades after the first boss.
    zombies.OnBarricadesBroken();
    zombies.OnStartNewWave();
    EXPECT_EQ(zombies.WaveNumber, 31);
    EXPECT_EQ(zombies.CurrentZombieCount(), zombies.CalculateZombieCount(30));
    EXPECT_EQ(zombies.CurrentDecadeStartHP().ToFullString(), "1800");
}

TEST_F(ZombieManagerTest, ANightTakesDecadesOfTenBack) {
    struct NightCase {
        const char* name;
        int waveCorrection;
        TutorialAction action;
        int expectedWave;
        bool waveStarts;
        int bossPeriod = 10;
    };
    // Wave 57 lies in the ten that begins at 50, and a correction of 2 takes off 20, which gives
    // 30. A correction of 9 would give 50 - 90 = -40 and is held at 0. In the last case, counting
    // by the boss period would give 55 - 2 x 5 = 45 instead of 30.
    const std::vector<NightCase> cases = {
        {"two decades back, then the next wave", 2, TutorialAction::Complete, 31, true},
        {"never below 0", 9, TutorialAction::Complete, 1, true},
        {"the arsenal lesson holds the wave", 2, TutorialAction::OpenPuzzlesWindow, 30, false},
        {"decades of ten whatever the boss period", 2, TutorialAction::OpenPuzzlesWindow, 30, false, 5},
    };
    for (const NightCase& item : cases) {
        SCOPED_TRACE(item.name);
        gameConfig.waveSettings.bossPeriod = item.bossPeriod;
        gameConfig.nightSettings.waveCorrection = item.waveCorrection;
        tutorial.action = item.action;
        ZombieManager& zombies = AtWave(57, true);
        // expectedWave includes the wave that starts after the reset, so 1 is taken off to get the
        // wave the night went back to.
        const InfInt closedForm(zombies.CalculateWaveHP(item.expectedWave - (item.waveStarts ? 1 : 0)));

        zombies.ResetOnNight();
        EXPECT_EQ(zombies.WaveNumber, item.expectedWave);
        EXPECT_EQ(zombies.IsWaveStarted(), item.waveStarts);
        EXPECT_EQ(generator.factory.QueuedCount(), zombies.LiveZombies().size()) << "the old queue is gone";
        EXPECT_EQ(zombies.LiveZombies().empty(), !item.waveStarts);
        // A started wave has already moved these values on, so they are compared with the closed
        // form where the lesson holds the wave. The decade's start equals the wave's own health
        // there, because wave 30 opens its decade.
        if (!item.waveStarts) {
            EXPECT_EQ(zombies.CurrentWaveHP(), closedForm);
            EXPECT_EQ(zombies.CurrentDecadeStartHP(), closedForm);
            EXPECT_EQ(zombies.CurrentZombieCount(), zombies.CalculateZombieCount(30));
        }
    }
}

TEST_F(ZombieManagerTest, OfflineProgressSetsTheGeneratorJustBeforeTheWave) {
    ZombieManager& zombies = Create();
    zombies.Start();
    // Drops the running wave and sets the state of wave 24, so that the Start below spends one
    // number and reaches 25.
    zombies.UpdateAfterOffline(25);
    EXPECT_EQ(zombies.WaveNumber, 24);
    EXPECT_TRUE(zombies.LiveZombies().empty());
    EXPECT_EQ(zombies.CurrentWaveHP(), InfInt(zombies.CalculateWaveHP(24)));
    EXPECT_EQ(zombies.CurrentDecadeStartHP(), InfInt(zombies.CalculateWaveHP(20)));
    EXPECT_EQ(zombies.CurrentZombieCount(), zombies.CalculateZombieCount(24));
    // The decade's count is that of wave 20, where the decade began; after a barricade break it is
    // the count of the wave itself.
    EXPECT_EQ(zombies.CurrentDecadeZombieCount(), zombies.CalculateZombieCount(20));
    zombies.Start();
    EXPECT_EQ(zombies.WaveNumber, 25);
}

TEST_F(ZombieManagerTest, OfflineProgressToAnAfterBossWaveTakesThatBossesCount) {
    // Offline progress stops at wave 30 here, a boss wave. The wave after it takes over the count
    // of 30 and that boss's health, with no growth added yet.
    ZombieManager& zombies = AtWave(31);
    EXPECT_EQ(zombies.CurrentZombieCount(), zombies.CalculateZombieCount(30));
    EXPECT_EQ(zombies.CurrentDecadeStartHP(), InfInt(zombies.CalculateWaveHP(30)));
}

TEST_F(ZombieManagerTest, TimeTravelLocksWaveStartsUntilItsWavesAreSet) {
    ZombieManager& zombies = Create();
    zombies.Start();
    // From here on a wave is asked for in three ways: by deaths that leave 1 of 5, through
    // OnStartNewWave, and by a direct call. The lock has to stop each of them, and the number
    // stays 1.
    zombies.OnStartTimeTravel();
    tests::LogCapture log;
    KillOldest(4);
    zombies.OnStartNewWave();
    zombies.StartNewWave(WaveType::Default);
    EXPECT_EQ(zombies.WaveNumber, 1);
    EXPECT_NE(log.Text().find("START NEW WAVE LOCKED BY TIME TRAVEL"), std::string::npos);

    // Setting the waves releases the lock and leaves the number at 5, so the Start below gives
    // wave 6.
    zombies.UpdateAfterOffline(6);
    EXPECT_FALSE(zombies.IsTimeTravelLocked());
    zombies.Start();
    EXPECT_EQ(zombies.WaveNumber, 6);
}

TEST_F(ZombieManagerTest, ATimeTravelThatPassesNoWavePlaysTheWaveAgain) {
    ZombieManager& zombies = AtWave(10);
    zombies.OnStartTimeTravel();
    // The flag goes off although the boss was not killed, because the travel gives up the wave it
    // belonged to.
    EXPECT_FALSE(zombies.IsLastBossAlive());
    zombies.Start();  // offline progress passed no wave, so it did not set the waves
    // Start has lifted the lock itself and replayed wave 10; an ordinary start would have gone on
    // to 11.
    EXPECT_FALSE(zombies.IsTimeTravelLocked());
    EXPECT_EQ(zombies.WaveNumber, 10);
    EXPECT_TRUE(zombies.IsLastBossAlive());
    // If the boss from before the travel had stayed in the list beside the new one, there would be
    // one record too many.
    EXPECT_EQ(zombies.LiveZombies().size(), static_cast<std::size_t>(zombies.CurrentZombieCount()));
}

// ---- the tutorial -------------------------------------------------------------------------------

TEST_F(ZombieManagerTest, ScriptedTutorialWavesCompleteTheirStep) {
    // For a scripted step the wave's size comes from the tutorial: 50 health over 2 zombies, 25
    // each. The decade's start keeps the 10 of the balance, so the script does not disturb it.
    tutorial.action = TutorialAction::FirstWave;
    ZombieManager& zombies = Create(true);
    EXPECT_EQ(tutorial.manager, &zombies);
    zombies.Start();
    ASSERT_EQ(zombies.LiveZombies().size(), 2U);
    EXPECT_EQ(zombies.LiveZombies().front()->HP().ToFullString(), "25");
    EXPECT_EQ(zombies.CurrentDecadeStartHP().ToFullString(), "10");

    // One zombie left would start a wave in ordinary play. A scripted wave has to be cleared
    // whole, and it then reports its step instead of starting the next wave.
    KillOldest(1);
    EXPECT_TRUE(tutorial.reports.empty());
    EXPECT_EQ(zombiesCounts.back(), 1) << "the count still reaches the HUD";
    KillOldest(1);
    EXPECT_EQ(tutorial.reports, std::vector<std::string>{"CompleteTutorialStep FirstWave"});
    EXPECT_FALSE(zombies.IsWaveStarted());
    EXPECT_EQ(zombies.WaveNumber, 1) << "the tutorial starts the next wave, not the deaths";

    // This is wave 2, which would ordinarily have 12.50 health and 6 zombies. At this step it gets
    // the first wave's 10 and 5 instead.
    tutorial.action = TutorialAction::ThirdWave;
    zombies.StartNewWave(WaveType::Default);
    EXPECT_EQ(zombies.CurrentWaveHP().ToFullString(), "10");
    EXPECT_EQ(zombies.CurrentZombieCount(), 5);
}

TEST_F(ZombieManagerTest, ClearingTheWaveBeforeTheFirstBossStartsTheHandLesson) {
    tutorial.action = TutorialAction::CollectOneThousand;
    ZombieManager& zombies = AtWave(9, true);
    // Wave 9 is the last before the first boss. A single zombie left is under the usual limit, yet
    // nothing may happen until it has died too.
    KillOldest(static_cast<int>(zombies.LiveZombies().size()) - 1);
    EXPECT_EQ(zombies.WaveNumber, 9) << "no wave starts by itself before the first boss";
    EXPECT_TRUE(tutorial.reports.empty());
    KillOldest(1);
    EXPECT_EQ(tutorial.reports, std::vector<std::string>{"StartHandDDTutorial"});
    // With automatic starts off, the boss wave waits for the lesson instead of following from the
    // last death.
    EXPECT_FALSE(zombies.IsAutoStartNewWave());
    EXPECT_FALSE(zombies.IsWaveStarted());

    tutorial.enabled = false;
    tutorial.reports.clear();
    // This replaces the generator, so the reference zombies no longer names a living object and
    // manager is used from here on.
    AtWave(9, true);
    // Leaves 2, exactly the limit at which the next wave starts in ordinary play.
    KillOldest(static_cast<int>(manager->LiveZombies().size()) - 2);
    EXPECT_EQ(manager->WaveNumber, 10) << "with the tutorial off the boss comes as usual";
    EXPECT_TRUE(tutorial.reports.empty());

    // A break or a night brings a player who has had the lesson back to that wave.
    tutorial.enabled = true;
    tutorial.handDDUnlocked = true;
    AtWave(9, true);
    KillOldest(static_cast<int>(manager->LiveZombies().size()) - 2);
    EXPECT_EQ(manager->WaveNumber, 10) << "after the lesson the boss comes as usual";
    EXPECT_TRUE(tutorial.reports.empty());
}

TEST_F(ZombieManagerTest, ACompletedStepStartsAWaveOnlyWhenNoneRuns) {
    tutorial.action = TutorialAction::StartFirstBoss;
    tutorial.startsNewWave = true;
    ZombieManager& zombies = Create(true);
    // Offline progress stops at wave 9 and no Start follows, so no wave is running when the step
    // is completed.
    zombies.UpdateAfterOffline(10);
    zombies.OnCompleteTutorialStep();
    EXPECT_EQ(zombies.WaveNumber, 10);
    EXPECT_TRUE(zombies.LiveZombies().front()->IsBoss());
    EXPECT_EQ(tutorial.reports, std::vector<std::string>{"CompleteTutorialStep StartFirstBoss"});

    // Wave 10 is running now, so a second completion neither starts wave 11 nor reports again.
    zombies.OnCompleteTutorialStep();
    EXPECT_EQ(zombies.WaveNumber, 10);
    EXPECT_EQ(tutorial.reports.size(), 1U);
}

// After a restart the waves may run on while the lesson before the first boss is still being given:
// its last step then ends with the next wave, or it would wait for good.
TEST_F(ZombieManagerTest, TheFirstBossStepEndsWithTheNextWaveThatStarts) {
    tutorial.action = TutorialAction::StartFirstBoss;
    ZombieManager& zombies = Create(true);
    zombies.UpdateAfterOffline(10);
    // startsNewWave stays false and no step is completed by hand, so the report can come just from
    // the start of the wave.
    zombies.StartNewWave(WaveType::Default);
    EXPECT_EQ(tutorial.reports, std::vector<std::string>{"CompleteTutorialStep StartFirstBoss"});

    tutorial.action = TutorialAction::HireFiveCharacters;
    tutorial.reports.clear();
    zombies.StartNewWave(WaveType::Default);
    EXPECT_TRUE(tutorial.reports.empty()) << "other steps are not ended by a wave";
}

TEST_F(ZombieManagerTest, TheTutorialsWavesAreLeftOutOfTheGrowth) {
    tutorial.wavesOffset = 2;
    ZombieManager& zombies = Create(true);
    // Waves 1 and 2 belong to the tutorial, so wave 3 counts as the first and has 10. Wave 5 has
    // 10 + 2 x 2.5 = 15, and wave 10 has 5 + 7 = 12 zombies.
    EXPECT_EQ(zombies.CalculateWaveHP(3).DebugToString(), "10.0");
    EXPECT_EQ(zombies.CalculateWaveHP(5).DebugToString(), "15.0");
    EXPECT_EQ(zombies.CalculateZombieCount(10), 12);
}

// ---- the save ------------------------------------------------------------------------------------

TEST_F(ZombieManagerTest, TheSaveWritesItsKeysInOrder) {
    ZombieManager& zombies = Create();
    zombies.Start();
    // Brings the living down to 4 while the wave was made with 5, so aliveCount and the records
    // are seen to follow the living.
    KillOldest(1);
    zombies.TryDump();

    const auto text = engine::Files::ReadAll(SaveFile());
    ASSERT_TRUE(text.has_value());
    // ordered_json keeps the keys as they stand in the file; plain nlohmann::json sorts them by
    // name and would hide their order.
    const nlohmann::ordered_json saved = nlohmann::ordered_json::parse(*text);
    std::vector<std::string> keys;
    for (const auto& [key, value] : saved.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"now", "waveHP", "decadeHP", "hpPerZombie", "zombieCount",
                                              "decadeCount", "waveNumber", "mainType", "otherMainTypes",
                                              "otherAddTypes", "aliveCount", "lastBossAlive", "zombies"}));
    EXPECT_EQ(saved["now"], shared::Helper::ToUnixTimeMs(clock.UtcNow()));
    EXPECT_EQ(saved["waveNumber"], 1);
    EXPECT_EQ(saved["mainType"], "Basic");
    // The main type is left out of the list of the others, so a rotation cannot draw the type
    // already in use.
    EXPECT_EQ(saved["otherMainTypes"], nlohmann::ordered_json({"Acid", "Fire", "Armor", "Electro"}));
    EXPECT_EQ(saved["aliveCount"], 4);
    ASSERT_EQ(saved["zombies"].size(), 4U);
    EXPECT_EQ(saved["zombies"][0]["type"], "Basic");
    EXPECT_FALSE(zombies.IsDirty());
}

TEST_F(ZombieManagerTest, LoadingResumesTheSavedWaveWithoutSpendingAWaveNumber) {
    WriteSave(ValidSave().dump());
    ZombieManager& zombies = Create();
    // Loading announces the wave with health 0; the saved 300 is announced when Start resumes it.
    EXPECT_EQ(startedWaves, (std::vector<StartedWave>{{14, "0", ZombieType::Fire}}))
        << "the HUD shows the loaded wave";
    EXPECT_EQ(zombies.CurrentMainZombieType(), ZombieType::Fire) << "names ignore case";
    ASSERT_EQ(zombies.LiveZombies().size(), 2U);
    EXPECT_EQ(zombies.LiveZombies()[0]->HP().ToFullString(), "7");
    EXPECT_EQ(zombies.LiveZombies()[0]->HealthMax().ToFullString(), "20");
    // 7 + 20, the health still left, not the sum of the maxima.
    EXPECT_EQ(zombies.GetSavedZombiesHP().ToFullString(), "27");
    EXPECT_EQ(generator.factory.QueuedCount(), 0U);
    EXPECT_FALSE(zombies.IsDirty()) << "nothing changed on the same day";

    // The records exist since loading, but the spawner receives them at this point. The number
    // stays 14 and the analytics hear nothing, because a resumed wave is not a new one.
    zombies.Start();
    EXPECT_EQ(zombies.WaveNumber, 14);
    EXPECT_EQ(generator.factory.QueuedCount(), 2U);
    EXPECT_EQ(zombies.LiveZombies()[0]->HP().ToFullString(), "7") << "saved health kept";
    EXPECT_EQ(startedWaves.back(), (StartedWave{14, "300", ZombieType::Fire}));
    EXPECT_EQ(zombiesCounts.back(), 2);
    EXPECT_TRUE(analytics.waves.empty());

    // The loaded wave was already at the limit of 2 when it resumed, yet it takes a death to start
    // the next one.
    KillOldest(1);
    EXPECT_EQ(zombies.WaveNumber, 15) << "once resumed, deaths start waves again";
}

TEST_F(ZombieManagerTest, OfflineProgressReturnsTheUnspawnedSavedRecords) {
    WriteSave(ValidSave().dump());
    ZombieManager& zombies = Create();
    ASSERT_EQ(pool.ModelsActive(), 2);
    // The loaded records have not been queued, so the spawner cannot give them back. Offline
    // progress has to return them itself, or the pool would go on counting them as active.
    zombies.UpdateAfterOffline(20);
    EXPECT_EQ(pool.ModelsActive(), 0);
    zombies.Start();
    EXPECT_EQ(zombies.WaveNumber, 20);
}

TEST_F(ZombieManagerTest, ASavedGameLoadsAsItWasSaved) {
    zombieConfig.AddCustomWave({2, config::ZombieWaveEvent::UnlockAddZombieType, ZombieType::Electro});
    ZombieManager& first = AtWave(2);
    KillOldest(2);
    first.OnBarricadesBroken();  // a recomputed state, different from what the waves built
    first.StartNewWave(WaveType::Default);
    const nlohmann::json saved = first.Serialize();
    first.TryDump();

    // The clock has not moved since the save, so even "now" is equal and the main type does not
    // rotate.
    const ZombieManager& second = Create();
    EXPECT_EQ(second.Serialize(), saved);
    // Checked separately because a comparison of two saves cannot see a value that is not written.
    // After a load it is the start count again.
    EXPECT_EQ(second.ZombieCountBeforeBoss(), gameConfig.waveSettings.startZombieCount) << "not saved";
}

TEST_F(ZombieManagerTest, TheMainTypeRotatesOncePerCalendarDay) {
    // 40 minutes after the time stored in the save but past midnight: the calendar day decides,
    // not the hours gone by.
    clock.Set(DateTime::FromCalendar(2026, 12, 23, 0, 30));
    nlohmann::json save = ValidSave();
    save["mainType"] = "Basic";
    save["otherMainTypes"] = {"Acid", "Fire", "Armor", "Electro"};
    save["now"] = shared::Helper::ToUnixTimeMs(DateTime::FromCalendar(2026, 12, 22, 23, 50));
    WriteSave(save.dump());
    // Index 2 of Acid, Fire, Armor, Electro is Armor. It leaves the list, and the former main
    // type, Basic, is added at the end.
    random.draws = {2};

    ZombieManager& zombies = Create();
    EXPECT_EQ(random.asked, std::vector<int>{4});
    EXPECT_EQ(zombies.CurrentMainZombieType(), ZombieType::Armor);
    EXPECT_EQ(std::vector<ZombieType>(zombies.OtherMainTypes().begin(), zombies.OtherMainTypes().end()),
              (std::vector<ZombieType>{ZombieType::Acid, ZombieType::Fire, ZombieType::Electro,
                                       ZombieType::Basic}));
    EXPECT_EQ(startedWaves.back().type, ZombieType::Armor);
    EXPECT_TRUE(zombies.IsDirty());
    // Stores the rotated types with the new time, which the two loads below start from.
    zombies.TryDump();

    // 20:30 of the same day, so the loaded type is kept and no number is drawn.
    clock.Advance(engine::TimeSpan::FromHours(20));
    random.asked.clear();
    EXPECT_EQ(Create().CurrentMainZombieType(), ZombieType::Armor) << "the same day again";
    EXPECT_TRUE(random.asked.empty());

    // 00:30 of the following day. Index 0 of the rotated list Acid, Fire, Electro, Basic is Acid.
    clock.Advance(engine::TimeSpan::FromHours(4));
    random.draws = {0};
    EXPECT_EQ(Create().CurrentMainZombieType(), ZombieType::Acid) << "the next day";
}

TEST_F(ZombieManagerTest, ADamagedOrHostileSaveIsRefusedWhole) {
    struct DamageCase {
        const char* name;
        // Returns the text of the file rather than a document, because a case may be cut short or
        // not be an object.
        std::function<std::string(nlohmann::json&)> damage;
    };
    // Builds a case that replaces one key and leaves the rest sound, so a refusal can be put down
    // to that key.
    const auto set = [](const char* key, nlohmann::json value) {
        return [key, value = std::move(value)](nlohmann::json& save) {
            save[key] = value;
            return save.dump();
        };
    };
    // A big number in its stored form, complete in its parts but below zero, so the sign alone
    // must cause the refusal.
    const nlohmann::json negative = {{"value", "-5"}, {"modulo", 0}};
    const std::vector<DamageCase> cases = {
        {"cut short", [](nlohmann::json& save) { return save.dump().substr(0, 60); }},
        {"not an object", [](nlohmann::json&) { return std::string("[1, 2]"); }},
        {"wave number as text", set("waveNumber", "12")},
        {"wave number with a fraction", set("waveNumber", 12.5)},
        {"wave number beyond play", set("waveNumber", 5'000'000)},
        {"wave number beyond an int", set("waveNumber", 3'000'000'000LL)},
        {"no zombies in a wave", set("zombieCount", 0)},
        {"a negative decade count", set("decadeCount", -3)},
        {"more zombies than any pool", set("zombieCount", 20'000)},
        {"wave health missing",
         [](nlohmann::json& save) {
             save.erase("waveHP");
             return save.dump();
         }},
        {"wave health as text", set("waveHP", "300")},
        {"negative health per zombie", set("hpPerZombie", negative)},
        {"a main type of no zombie", set("mainType", "Purple")},
        {"the main type Unknown", set("mainType", "Unknown")},
        {"the main type as a number", set("mainType", 8)},
        {"the main types not a list", set("otherMainTypes", "Acid")},
        {"an additional type as a number", set("otherAddTypes", {3})},
        {"the boss flag as text", set("lastBossAlive", "yes")},
        {"the records not a list", set("zombies", nlohmann::json::object())},
        {"a save time past the year 9999", set("now", 253402300800000)},
        {"no save time", [](nlohmann::json& save) {
             save.erase("now");
             return save.dump();
         }},
    };
    for (const DamageCase& item : cases) {
        SCOPED_TRACE(item.name);
        nlohmann::json save = ValidSave();
        WriteSave(item.damage(save));
        startedWaves.clear();
        // Earlier passes have taken records by starting wave 1, so the pool is compared with its
        // state before the load and not with 0.
        const int modelsBefore = pool.ModelsActive();
        tests::LogCapture log(spdlog::level::err);

        ZombieManager& zombies = Create();
        EXPECT_NE(log.Text().find("zombies.json"), std::string::npos) << log.Text();
        // From here the state must be that of a new game, with no part of the file taken over: a
        // load that fills fields before it has checked them all would leave traces of wave 14.
        EXPECT_EQ(zombies.WaveNumber, 0);
        EXPECT_TRUE(zombies.LiveZombies().empty());
        EXPECT_EQ(pool.ModelsActive(), modelsBefore) << "no record was taken for a refused file";
        EXPECT_EQ(zombies.CurrentMainZombieType(), ZombieType::Basic);
        EXPECT_EQ(zombies.CurrentWaveHP().ToFullString(), "10");
        EXPECT_EQ(zombies.CurrentZombieCount(), 5);
        EXPECT_TRUE(zombies.OtherAddTypes().empty());
        EXPECT_TRUE(startedWaves.empty());
        // A refusal by itself does not count as a change to be saved.
        EXPECT_FALSE(zombies.IsDirty());

        zombies.Start();
        EXPECT_EQ(zombies.WaveNumber, 1) << "the game goes on from the start";
    }
}

TEST_F(ZombieManagerTest, ADamagedRecordIsDroppedAndTheRestOfTheSaveLoads) {
    struct RecordCase {
        const char* name;
        std::function<void(nlohmann::json&)> damage;
    };
    // Changes the record in place, since here the file as a whole stays valid JSON and just one
    // entry is damaged.
    const auto set = [](const char* key, nlohmann::json value) {
        return [key, value = std::move(value)](nlohmann::json& record) { record[key] = value; };
    };
    const std::vector<RecordCase> cases = {
        {"not an object", [](nlohmann::json& record) { record = 5; }},
        {"of no type", set("type", "Purple")},
        {"dead", set("health", InfInt(0).Serialize())},
        {"above its maximum", set("health", InfInt(21).Serialize())},
        {"with its boss flag as text", set("isBoss", "no")},
        {"without health", [](nlohmann::json& record) { record.erase("health"); }},
    };
    for (const RecordCase& item : cases) {
        SCOPED_TRACE(item.name);
        nlohmann::json save = ValidSave();
        // Damages the second record, the Acid one, which the log must name by its zero-based index
        // 1. The Fire record before it has to survive.
        item.damage(save["zombies"][1]);
        WriteSave(save.dump());
        const int modelsBefore = pool.ModelsActive();
        tests::LogCapture log(spdlog::level::err);

        ZombieManager& zombies = Create();
        EXPECT_NE(log.Text().find("zombies.json: zombies[1] dropped"), std::string::npos) << log.Text();
        EXPECT_EQ(zombies.WaveNumber, 14) << "the wave is kept";
        // The file still says aliveCount 2. The mismatch with the one record left must not lead to
        // a refusal.
        ASSERT_EQ(zombies.LiveZombies().size(), 1U);
        EXPECT_EQ(zombies.LiveZombies()[0]->Type(), ZombieType::Fire);
        // One record was taken for the sound entry; the dropped one must not leave another behind
        // in the pool's count.
        EXPECT_EQ(pool.ModelsActive(), modelsBefore + 1);
    }
}

}  // namespace
}  // namespace gravetap::waves
