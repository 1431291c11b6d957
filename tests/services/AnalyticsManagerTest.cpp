// The analytics manager with its real provider and the events file: milestone waves by their two
// thresholds, each report made once per player (across restarts, through its save file), ad
// events, providers chosen by the build's bits, a broken save, and the collector over HTTP.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/files/PersistentStorage.h"
#include "engine/threading/MainThreadDispatcher.h"
#include "engine/time/ManualClock.h"
#include "game/config/BuildConfig.h"
#include "game/services/AnalyticsCollector.h"
#include "game/services/AnalyticsEventsFile.h"
#include "game/services/AnalyticsManager.h"
#include "tests/engine/http/LoopbackPeer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace gravetap::services {
namespace {

using nlohmann::json;
using shared::Character;

// The defaults put wave 10 under both thresholds, so it gives a Fifth and an Ordered event, while
// wave 25 is past 20 and gives just the Fifth one. Wave 7 is no multiple of five and gives just
// the Ordered one.
config::BuildConfig MakeBuild(int fifthMax = 50, int orderedMax = 20) {
    config::BuildConfig build;
    build.analyticsSettings.FifthMaxWaveNumber = fifthMax;
    build.analyticsSettings.OrderedMaxWaveNumber = orderedMax;
    build.usingAnalytics = shared::AnalyticsType::Fabric;
    return build;
}

/// One run of the game: the data folder outlives it, the manager and its events file do not.
class AnalyticsRun {
public:
    // Members are built in the order they are declared, not in the order of this list. The events
    // file takes the clock and the manager takes the build, the storage and the events file, so
    // those declarations must stay above their users.
    AnalyticsRun(const tests::TempFolder& folder, config::BuildConfig build,
                 std::vector<IAnalyticsEventSink*> extraSinks = {})
        : _build(std::move(build)),
          _storage(folder.Path()),
          _events(folder.Path() / "data" / AnalyticsEventsFile::FileName, 1U << 20U, _clock),
          _manager(MakeServices(std::move(extraSinks))) {
        // Initializing here means a test gets a manager that has chosen its providers and loaded
        // its save. A test that needs a prepared save file or a log capture must therefore set it
        // up before it builds the run.
        _manager.Initialize();
    }

    AnalyticsManager& Manager() { return _manager; }

private:
    // Called while `_manager` is being initialized, so it may use just the members declared above
    // it. The events file goes in front of the extra sinks. The result refers to members of this
    // run, which is why the run must stay where it was built.
    AnalyticsManager::Services MakeServices(std::vector<IAnalyticsEventSink*> extra) {
        extra.insert(extra.begin(), &_events);
        return {.storage = _storage, .buildConfig = _build, .sinks = std::move(extra)};
    }

    /// The manager keeps a reference to it.
    config::BuildConfig _build;
    engine::PersistentStorage _storage;
    // A fixed time, so that EventLines can compare the stamp of each line with the same number. It
    // stays above `_events`, whose constructor receives it.
    engine::ManualClock _clock{engine::DateTime::FromUnixMilliseconds(1'700'000'000'000)};
    AnalyticsEventsFile _events;
    // Declared last so that it is destroyed first, before the build, the storage and the events
    // file it was given.
    AnalyticsManager _manager;
};

/// Every line of the events file as "name attribute=value ...".
std::vector<std::string> EventLines(const tests::TempFolder& folder) {
    std::vector<std::string> lines;
    // When nothing can be read the text is empty and the result is an empty list. Cases that
    // expect no events therefore pass whether or not the file was created.
    std::istringstream text(
        engine::Files::ReadAll(folder.Path() / "data" / AnalyticsEventsFile::FileName).value_or(""));
    // One JSON object per line. A blank or half-written line makes the parser throw, which fails
    // the test instead of being skipped.
    for (std::string line; std::getline(text, line);) {
        const json event = json::parse(line);
        EXPECT_EQ(event.at("time").get<std::int64_t>(), 1'700'000'000'000);
        std::string shown = event.at("event").get<std::string>();
        // Attribute values must be JSON strings: a number would make the conversion throw. Wave 10
        // is thus stored as "10" and shown as "Wave_Started_Fifth Wave=10". Attributes come out
        // sorted by name, because this JSON type keeps its keys in order.
        for (const auto& [name, value] : event.at("attributes").items()) {
            shown += " " + name + "=" + value.get<std::string>();
        }
        lines.push_back(shown);
    }
    return lines;
}

struct WaveCase {
    int wave;
    std::vector<std::string> events;
};

// Both limits are inclusive: 20 still gives the Ordered event and 50 still gives the Fifth one.
// Waves 21 and 51 are just past a limit, and 55 shows that a multiple of five beyond 50 stays
// silent.
TEST(AnalyticsManager, MilestoneWavesFollowBothThresholds) {
    const std::vector<WaveCase> cases{
        {10, {"Wave_Started_Fifth Wave=10", "Wave_Started_Ordered Wave=10"}},
        {20, {"Wave_Started_Fifth Wave=20", "Wave_Started_Ordered Wave=20"}},
        {21, {}},
        {25, {"Wave_Started_Fifth Wave=25"}},
        {50, {"Wave_Started_Fifth Wave=50"}},
        {51, {}},
        {55, {}},
    };
    const config::BuildConfig build = MakeBuild(50, 20);
    for (const WaveCase& c : cases) {
        // Each case gets its own folder, since the reported wave is saved there and would
        // otherwise hold back a later case.
        tests::TempFolder folder;
        AnalyticsRun run(folder, build);
        run.Manager().SendWaveStarted(c.wave);
        EXPECT_EQ(EventLines(folder), c.events) << "wave " << c.wave;
        // The wave is remembered even when it sent nothing: after wave 21 the events file has no
        // lines, yet the reported wave is 21.
        EXPECT_EQ(run.Manager().ReportedWave(), c.wave);
    }
}

TEST(AnalyticsManager, EachReportIsMadeOnceAcrossRestarts) {
    tests::TempFolder folder;
    const config::BuildConfig build = MakeBuild();
    {
        // The scope destroys the first manager, so the second run can know about wave 7 and the
        // Panda just through the folder.
        AnalyticsRun run(folder, build);
        run.Manager().SendWaveStarted(7);
        run.Manager().SendWaveStarted(7);
        // Wave 6 was never sent, yet it must add no event and must not lower the saved number.
        // What is remembered is the highest wave, not a list of waves.
        run.Manager().SendWaveStarted(6);
        run.Manager().SendCharacterUnlocked(Character::Panda);
        run.Manager().SendCharacterUnlocked(Character::Panda);
        // No save manager runs here: the manager keeps its file up to date itself.
    }
    // The fallback "{}" turns an unreadable file into a failed comparison instead of a parser
    // exception.
    const json saved =
        json::parse(engine::Files::ReadAll(folder.Path() / "data" / "analytics.json").value_or("{}"));
    EXPECT_EQ(saved, json::parse(R"({"waveNumber":7,"characters":["Panda"]})"));
    {
        AnalyticsRun run(folder, build);
        EXPECT_EQ(run.Manager().ReportedWave(), 7);
        run.Manager().SendWaveStarted(7);
        // After a night the hire comes again.
        run.Manager().SendCharacterUnlocked(Character::Panda);
        run.Manager().SendCharacterUnlocked(Character::Kitty);
        run.Manager().SendWaveStarted(8);
    }
    // The lines of both runs are here in order, so a restart appends to the events file and does
    // not start it over. Wave 7, wave 8, the Panda and the Kitty have one line each in spite of
    // the repeats.
    EXPECT_EQ(EventLines(folder), (std::vector<std::string>{
                                      "Wave_Started_Ordered Wave=7", "Character_Unlocked Character=Panda",
                                      "Character_Unlocked Character=Kitty", "Wave_Started_Ordered Wave=8"}));
}

// Unlike waves and hires, these have no once-per-player rule, so Tank is listed twice. An
// interstitial has an event name of its own without attributes; the other two types share one name
// and differ in `adType`.
TEST(AnalyticsManager, AdsAndTestEventsAreSentEveryTime) {
    tests::TempFolder folder;
    AnalyticsRun run(folder, MakeBuild());
    run.Manager().SendAdShown(shared::AdType::Interstitial);
    run.Manager().SendAdShown(shared::AdType::Tank);
    run.Manager().SendAdShown(shared::AdType::HandDD);
    run.Manager().SendAdShown(shared::AdType::Tank);
    run.Manager().SendTest();
    EXPECT_EQ(EventLines(folder),
              (std::vector<std::string>{"Ad_Shown_Interstitial", "Ad_Shown_Rewarded adType=Tank",
                                        "Ad_Shown_Rewarded adType=HandDD", "Ad_Shown_Rewarded adType=Tank",
                                        "Test"}));
}

// Bits are judged one by one. The value 3 holds the known bit 1 and the unknown bit 2, so it gives
// one provider and also the error line. The value 4 gives the error and no provider, and 0 gives
// neither.
TEST(AnalyticsManager, ProvidersFollowTheBuildsBits) {
    struct BitsCase {
        std::int32_t bits;
        std::size_t providers;
        bool loggedUnknown;
    };
    for (const BitsCase c :
         {BitsCase{0, 0, false}, BitsCase{1, 1, false}, BitsCase{3, 1, true}, BitsCase{4, 0, true}}) {
        tests::TempFolder folder;
        config::BuildConfig build = MakeBuild();
        build.usingAnalytics = static_cast<shared::AnalyticsType>(c.bits);
        // The capture must exist before the run, because the error is logged while the run's
        // constructor initializes the manager.
        tests::LogCapture log;
        AnalyticsRun run(folder, build);
        EXPECT_EQ(run.Manager().ProviderCount(), c.providers) << "bits " << c.bits;
        EXPECT_EQ(log.Text().find("error: AnalyticsManager Initialize DEFAULT") != std::string::npos,
                  c.loggedUnknown)
            << "bits " << c.bits;
        // Wave 5 is a multiple of five and within both limits, so one provider writes two lines
        // and no provider writes none.
        run.Manager().SendWaveStarted(5);
        EXPECT_EQ(EventLines(folder).size(), 2 * c.providers) << "bits " << c.bits;
    }
}

// The wave is read before the characters, so a bad wave loses both, while the number 7 in the list
// ends the reading after the Panda. An unknown name is no fault: it becomes Hand and reading goes
// on. Names match without regard to case, as "panda" shows.
TEST(AnalyticsManager, BrokenSaveKeepsWhatWasReadBeforeTheFault) {
    struct SaveCase {
        const char* text;
        int wave;
        std::vector<Character> characters;
    };
    const std::vector<SaveCase> cases{
        {R"({"waveNumber":12,"characters":["panda","NoSuchAnimal","Kitty"]})",
         12,
         {Character::Panda, Character::Hand, Character::Kitty}},
        {R"({"waveNumber":"twelve","characters":["Panda"]})", 0, {}},
        {R"({"waveNumber":12,"characters":["Panda",7,"Kitty"]})", 12, {Character::Panda}},
        {R"({"waveNumber":12)", 0, {}},
        {R"([1,2])", 0, {}},
    };
    for (const SaveCase& c : cases) {
        tests::TempFolder folder;
        std::filesystem::create_directories(folder.Path() / "data");
        // The file has to be in place before the run is built, since the constructor already loads
        // the save.
        engine::Files::WriteAtomically(folder.Path() / "data" / "analytics.json", c.text);
        AnalyticsRun run(folder, MakeBuild());
        EXPECT_EQ(run.Manager().ReportedWave(), c.wave) << c.text;
        EXPECT_EQ(run.Manager().ReportedCharacters(), c.characters) << c.text;
    }
}

TEST(AnalyticsManager, AnUnwritableEventsFileIsLoggedAndTheGameGoesOn) {
    tests::TempFolder folder;
    // A folder where the file should be: every append fails.
    std::filesystem::create_directories(folder.Path() / "data" / AnalyticsEventsFile::FileName);
    tests::LogCapture log;
    AnalyticsRun run(folder, MakeBuild());
    run.Manager().SendWaveStarted(5);
    // The wave counts as reported although its events could not be written.
    EXPECT_EQ(run.Manager().ReportedWave(), 5);
    EXPECT_NE(log.Text().find("not written to"), std::string::npos) << log.Text();
}

TEST(AnalyticsCollector, PostsEachEventAsJsonAndCountsRefusals) {
    tests::LoopbackPeer peer;
    int calls = 0;
    peer.Post("/events", [&](const httplib::Request&, httplib::Response& response) {
        // The second event is refused.
        response.status = ++calls == 2 ? 503 : 204;
    });
    // The collector's outcomes are counted through this dispatcher, so the test has to drain it
    // before it looks at the counters.
    engine::MainThreadDispatcher mainThread;
    engine::ManualClock clock(engine::DateTime::FromUnixMilliseconds(1'700'000'000'000));
    AnalyticsCollector collector({.baseAddress = peer.Address(), .timeoutSeconds = 2.0}, "/events", clock,
                                 mainThread);
    tests::TempFolder folder;
    tests::LogCapture log;
    AnalyticsRun run(folder, MakeBuild(), {&collector});
    // Wave 10 makes two events and the Mole a third. The peer refuses the second, the Ordered one,
    // which leaves two delivered and one failed.
    run.Manager().SendWaveStarted(10);
    run.Manager().SendCharacterUnlocked(Character::Mole);
    ASSERT_TRUE(tests::DrainUntil(mainThread, [&] { return collector.PendingCount() == 0; }));
    EXPECT_EQ(collector.DeliveredCount(), 2U);
    EXPECT_EQ(collector.FailedCount(), 1U);
    EXPECT_NE(log.Text().find("not taken by the collector: status 503"), std::string::npos) << log.Text();
    const auto received = peer.Received();
    ASSERT_EQ(received.size(), 3U);
    EXPECT_EQ(
        json::parse(received[0].body),
        json::parse(R"({"time":1700000000000,"event":"Wave_Started_Fifth","attributes":{"Wave":"10"}})"));
    EXPECT_EQ(json::parse(received[2].body).at("attributes").at("Character"), "Mole");
    // The file has every event, whatever the collector did.
    EXPECT_EQ(EventLines(folder).size(), 3U);
}

TEST(AnalyticsCollector, AnUnreachableCollectorCostsNothingButALogLine) {
    int port = 0;
    {
        // The peer lives just long enough to obtain a port. Once it is gone nothing of ours
        // listens there, so the connection is refused.
        tests::LoopbackPeer gone;
        port = gone.Port();
    }
    engine::MainThreadDispatcher mainThread;
    engine::ManualClock clock;
    AnalyticsCollector collector(
        {.baseAddress = "http://127.0.0.1:" + std::to_string(port), .timeoutSeconds = 0.5}, "/events", clock,
        mainThread);
    tests::LogCapture log;
    // Recorded directly on the collector, without a manager. The call returns normally, and the
    // failure shows up later as a count and a log line.
    collector.Record({.name = "Test", .attributes = {}});
    ASSERT_TRUE(tests::DrainUntil(mainThread, [&] { return collector.PendingCount() == 0; }));
    EXPECT_EQ(collector.FailedCount(), 1U);
    EXPECT_NE(log.Text().find("could not connect"), std::string::npos);
}

}  // namespace
}  // namespace gravetap::services
