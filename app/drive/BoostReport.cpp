// Reports only ask for the time left: asking whether a timer runs would end a timer that ran out
// and raise its signal, and the medals are previewed, so no factor is rolled by looking.
#include "app/drive/BoostReport.h"

#include <nlohmann/json.hpp>

#include "app/drive/ReportNumbers.h"
#include "engine/enums/EnumNames.h"
#include "game/boosts/NightManager.h"
#include "game/boosts/TimersManager.h"
#include "game/progression/NightCycle.h"
#include "game/root/GameInstaller.h"
#include "game/shared/TimerType.h"

namespace gravetap::app {

namespace {

using json = nlohmann::ordered_json;
using shared::TimerType;

// Day leaves the switch instead of returning, so a value outside the enum also ends as "Day" and
// the function always returns a name. Without a default label the compiler can still warn when a
// new stage has no case.
const char* StageName(progression::NightCycle::Stage stage) noexcept {
    switch (stage) {
        case progression::NightCycle::Stage::Night:
            return "Night";
        case progression::NightCycle::Stage::Won:
            return "Won";
        case progression::NightCycle::Stage::Day:
            break;
    }
    return "Day";
}

}  // namespace

// Shared by the night report and the boost order, which compares this figure with zero to decide
// whether a night needs a video.
double NightLockSeconds(boosts::TimersManager& timers) {
    return Rounded(timers.GetTimeToEnd(TimerType::Night).TotalSeconds(), 1000.0);
}

json DescribeTimers(boosts::TimersManager& timers) {
    json list = json::array();
    for (const TimerType type : {TimerType::Tank, TimerType::HandDD, TimerType::Night, TimerType::Likes}) {
        // The rounded time also decides `active`, so the two fields cannot disagree: 2.5 seconds
        // left is active, 0 is not.
        const double left = Rounded(timers.GetTimeToEnd(type).TotalSeconds(), 1000.0);
        json timer{{"type", engine::EnumName(type)}, {"active", left > 0.0}, {"timeToEnd", left}};
        // The `history` key is added for these two types and left out for the others, so a reader
        // must not expect it in each entry.
        if (type == TimerType::Tank || type == TimerType::Likes) {
            timer["history"] = timers.GetTimersList(type).size();
        }
        list.push_back(std::move(timer));
    }
    return list;
}

// Joins three sources: the cycle gives the stage and the offer, the night manager the running
// state and the medals, the timers the lock. `factorRolled` compares the stored multiplier with
// the unrolled marker, so it tells that a factor exists without giving its value.
json DescribeNight(root::GameInstaller& game) {
    const progression::NightCycle& cycle = game.GetNightCycle();
    const boosts::NightManager& night = game.GetNightManager();
    return json{
        {"active", night.IsNightActive()},
        {"stage", StageName(cycle.GetStage())},
        {"offered", cycle.IsOffered()},
        {"lock", NightLockSeconds(game.GetTimersManager())},
        {"medalsForNight", night.PreviewFutureMedals().ToFullString()},
        {"factorRolled", night.MedalsRandomMultiplier() != boosts::NightManager::UnrolledMultiplier},
        {"firstNightPassed", night.FirstNightPassed()},
    };
}

}  // namespace gravetap::app
