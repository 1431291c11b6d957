// One player's game on its own save folder that can be left and started again later: each start is
// a new session over the same saves, with the wall clock moved on by the time away.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/audio/SilentAudio.h"
#include "app/drive/CommandError.h"
#include "app/drive/RosterOrders.h"
#include "app/session/FrameClock.h"
#include "app/session/GameSession.h"
#include "engine/enums/EnumNames.h"
#include "engine/random/Random.h"
#include "engine/time/ManualClock.h"
#include "engine/time/TimeSpan.h"
#include "game/bignum/InfInt.h"
#include "game/root/GameInstaller.h"
#include "game/shared/Character.h"
#include "game/waves/ZombieManager.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace gravetap::tests {

class ReturningPlayer {
public:
    static constexpr double Frame = 1.0 / 60.0;

    explicit ReturningPlayer(engine::DateTime start) : clock(start) { Open(); }

    root::GameInstaller& Game() { return _session->Game(); }
    app::GameSession& Session() { return *_session; }

    /// Whole frames for at least `seconds`.
    void Run(double seconds) {
        for (double ran = 0.0; ran < seconds; ran += Frame) {
            _session->RunFrame(Frame);
            _frames->Advance(Frame);
        }
    }

    /// Plays on, at most `mostSeconds`, until the wave after the first boss's is over; whether it is.
    bool PlayPastTheFirstBoss(double mostSeconds) {
        const int firstBoss = Game().GetGameConfig().waveSettings.firstBossWaveNumber;
        for (double played = 0.0; played < mostSeconds && !IsPastTheFirstBoss(firstBoss); played += 1.0) {
            Run(1.0);
        }
        return IsPastTheFirstBoss(firstBoss);
    }

    /// Quits (everything is written), waits `away` and starts the game again on the same saves.
    void ComeBackAfter(engine::TimeSpan away) {
        _session->Quit();
        _session.reset();
        clock.Set(clock.UtcNow() + away);
        Open();
    }

    /// Gold granted as if earned, then `animal` hired and levelled `levels` times, paid as the
    /// units window pays.
    void HireAndLevel(shared::Character animal, int levels) {
        Game().GetProfileManager().AddGold(bignum::InfInt("100000000000"));
        app::RosterOrders orders(Game().GetProfileManager(), Game().GetCharacterCollection(),
                                 Game().GetTimersManager());
        const nlohmann::ordered_json order{{"character", std::string(engine::EnumName(animal))}};
        static_cast<void>(orders.Hire(order));
        for (int level = 0; level < levels; ++level) {
            static_cast<void>(orders.Upgrade(order));
        }
    }

    /// Levels `animal` up with the gold there is, at most `most` times; the levels bought.
    int LevelUpWithTheGold(shared::Character animal, int most) {
        app::RosterOrders orders(Game().GetProfileManager(), Game().GetCharacterCollection(),
                                 Game().GetTimersManager());
        const nlohmann::ordered_json order{{"character", std::string(engine::EnumName(animal))}};
        int bought = 0;
        try {
            for (; bought < most; ++bought) {
                static_cast<void>(orders.Upgrade(order));
            }
        } catch (const app::CommandError&) {
            // Refused, with nothing paid: the gold ran out.
        }
        return bought;
    }

    TempFolder saves;
    engine::ManualClock clock;
    engine::Random random{7};
    app::SilentAudio audio;

private:
    bool IsPastTheFirstBoss(int firstBoss) { return Game().GetZombieManager().WaveNumber > firstBoss + 1; }

    void Open() {
        _session.emplace(DefaultSessionOptions(saves.Path()), clock, random, audio);
        _frames.emplace(clock);
    }

    std::optional<app::GameSession> _session;
    std::optional<app::FrameClock> _frames;
};

}  // namespace gravetap::tests
