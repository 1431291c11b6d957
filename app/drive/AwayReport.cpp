/*
 * Turns the summary kept by the return window into one JSON object, reading through a const
 * manager. No such window gives a JSON null; otherwise both spans are cut to whole seconds and the
 * ended boosts are listed by their timer names.
 */
#include "app/drive/AwayReport.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/enums/EnumNames.h"
#include "engine/time/TimeSpan.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/AwayWindow.h"

namespace gravetap::app {

namespace {

// Integer division drops the fraction, so a span of 59.9 seconds reports 59.
std::int64_t WholeSeconds(engine::TimeSpan span) {
    return span.Ticks() / engine::TimeSpan::TicksPerSecond;
}

}  // namespace

nlohmann::ordered_json DescribeAway(const ui::WindowsManager& windows) {
    using nlohmann::ordered_json;
    const windows::AwayWindow* window = windows.GetWindow<windows::AwayWindow>();
    if (window == nullptr) {
        return nullptr;
    }
    const boosts::AwaySummary& summary = window->Summary();
    // Built as an array from the start, so a summary with no ended boosts reports [] and not null.
    ordered_json ended = ordered_json::array();
    for (const shared::TimerType type : summary.boostsEnded) {
        ended.push_back(engine::EnumName(type));
    }
    return ordered_json{
        {"shown", windows.IsWindowOpened<windows::AwayWindow>()},
        {"travelled", summary.travelled},
        {"seconds", WholeSeconds(summary.span)},
        {"paidSeconds", WholeSeconds(summary.paidSpan)},
        {"gold", summary.gold.ToFullString()},
        {"waveFrom", summary.waveFrom},
        {"waveTo", summary.waveTo},
        {"boostsEnded", std::move(ended)},
    };
}

}  // namespace gravetap::app
