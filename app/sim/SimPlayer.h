// The built-in player: plays a game through the drive commands, as a bot would, a decision every
// tick: it taps the living zombie nearest the barricades whenever the Hand may fire, buys what its
// strategy picks, takes nights when they pay, watches the rewarded videos offered, opens its gift
// boxes and closes the windows that open on their own.
#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/sim/NightJudge.h"
#include "app/sim/RecentValues.h"
#include "app/sim/SimOptions.h"
#include "app/sim/SimSample.h"
#include "app/sim/SimStrategy.h"
#include "game/progression/NightCycle.h"

namespace gravetap::app {

class DriveSession;
class GameSession;

class SimPlayer {
public:
    /// The longest tick: decisions at least four times a simulated second.
    static constexpr double LongestTickSeconds = 0.25;
    /// The strategy saves up for what the gold held and this long's income pay.
    static constexpr double SavingSeconds = 60.0;
    /// How long a refused video waits before the next try.
    static constexpr double AdRetrySeconds = 30.0;

    /// Both must outlive the player; `drive` plays `session`.
    SimPlayer(GameSession& session, DriveSession& drive, const SimOptions& options);

    /// One decision and the play until the next one.
    void Tick(double timeSeconds);
    /// The game as it stands at `timeSeconds`.
    [[nodiscard]] SimSample Read(double timeSeconds);

private:
    nlohmann::ordered_json Send(const nlohmann::ordered_json& command);
    void Advance(double seconds);
    /// Presses on the nearest zombie; false when the Hand cannot fire or nothing can be touched.
    bool PressNearestZombie();
    void Buy();
    /// The gold held and what the last minute's income would add in SavingSeconds.
    [[nodiscard]] double Budget() const;
    void PlayNight();
    void WatchAds(double timeSeconds);
    /// Watches the video on screen, if one came.
    void WatchShownAd();
    void OpenBoxes();
    void CloseWindows();
    [[nodiscard]] bool MayBuy() const;
    /// Touches what the tutorial's finger points at; false when it points at nothing.
    bool FollowTutorial(double timeSeconds);

    GameSession& _session;
    DriveSession& _drive;
    SimStrategy _strategy;
    NightJudge _nightJudge;
    double _tickSeconds;
    bool _followsTutorial;
    bool _taps;
    int _upgrades = 0;
    int _offersBought = 0;
    int _nights = 0;
    progression::NightCycle::Stage _lastStage = progression::NightCycle::Stage::Day;
    double _nextPrice = 0.0;
    /// The gold the zombies paid, as last read and over the last minute.
    RecentValues _goldEarned{SavingSeconds};
    RecentValues::Reading _lastEarned;
    double _nextAdTry = 0.0;
    double _nextTutorialTouch = 0.0;
    glm::vec2 _pressedAt{0.0F};
    const nlohmann::ordered_json _countersQuery;
};

}  // namespace gravetap::app
