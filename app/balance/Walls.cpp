// Waves fall back after a break and after a night; only the night's fall is the player's choice, so
// only a night lowers the mark a stall is measured against.
#include "app/balance/Walls.h"

#include <algorithm>

namespace gravetap::app {
namespace {

// Finds a run's stalls, setbacks and milestones from samples in time order. FindWalls turns away
// an empty run, lets FindSetbacks and FindStalls add to one list, and sorts it by start. Setbacks
// merge with each other, but a stall may overlap a setback. FindSetbacks and FindMarkers share
// IsBreak, which needs the previous row to notice a risen break count.
bool IsBreak(const Sample& sample, const Sample* previous) {
    if (sample.event == SampleEvent::Break || sample.event == SampleEvent::BossLost) {
        return true;
    }
    return previous != nullptr && sample.breaks > previous->breaks;
}

// Measures how long the wave stays at or below `highest`. A fall after a break keeps that mark, so
// winning the ground back counts as standing still. With a limit of 300, wave 12 at 100 s and 500
// s, then 13 at 520 s, give a stall from 100 to 500. Needs at least one sample.
void FindStalls(std::span<const Sample> samples, double stallSeconds, std::vector<Wall>& walls) {
    double highest = samples.front().wave;
    double since = samples.front().timeSeconds;
    // The last row still at the mark: a rise between two rows happened somewhere after it, so only
    // this much is known to have stood still.
    double stillAt = since;
    bool afterNight = false;
    const auto closeStall = [&] {
        if (stillAt - since >= stallSeconds) {
            walls.push_back({since, stillAt, WallKind::Stall});
        }
    };
    const auto restart = [&](const Sample& sample) {
        closeStall();
        highest = sample.wave;
        since = stillAt = sample.timeSeconds;
    };
    for (const Sample& sample : samples.subspan(1)) {
        if (sample.event == SampleEvent::Night) {
            // Set before restart closes the stall, so that it reaches up to the night itself.
            stillAt = sample.timeSeconds;
            restart(sample);
            afterNight = true;
        } else if (afterNight && sample.wave < highest) {
            // The night's row may still show the wave before the reset.
            highest = sample.wave;
            // Nothing is closed here, as the night's row did that. A night at wave 40 followed by
            // wave 1 makes 1 the mark.
            since = stillAt = sample.timeSeconds;
            afterNight = false;
        } else if (sample.wave > highest) {
            restart(sample);
            afterNight = false;
        } else {
            stillAt = sample.timeSeconds;
        }
    }
    closeStall();
}

void FindSetbacks(std::span<const Sample> samples, std::vector<Wall>& walls) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Sample* previous = i > 0 ? &samples[i - 1] : nullptr;
        if (!IsBreak(samples[i], previous)) {
            continue;
        }
        // The break's row may already show the lower wave, so the higher of the two rows has to be
        // regained: 20, then 15, asks for 20. If neither that nor a night follows, the setback
        // lasts to the final row.
        const double lostWave = std::max(samples[i].wave, previous != nullptr ? previous->wave : 0.0);
        double end = samples.back().timeSeconds;
        for (std::size_t j = i + 1; j < samples.size(); ++j) {
            if (samples[j].wave >= lostWave || samples[j].event == SampleEvent::Night) {
                end = samples[j].timeSeconds;
                break;
            }
        }
        // Starts never go back, so comparing with the last setback is enough.
        if (!walls.empty() && walls.back().kind == WallKind::Setback &&
            samples[i].timeSeconds <= walls.back().endSeconds) {
            walls.back().endSeconds = std::max(walls.back().endSeconds, end);
        } else {
            walls.push_back({samples[i].timeSeconds, end, WallKind::Setback});
        }
    }
}

}  // namespace

std::vector<Wall> FindWalls(std::span<const Sample> samples, double stallSeconds) {
    std::vector<Wall> walls;
    if (samples.empty()) {
        return walls;
    }
    // Setbacks go in first, and the stable sort keeps them ahead of a stall with the same start.
    FindSetbacks(samples, walls);
    FindStalls(samples, stallSeconds, walls);
    std::stable_sort(walls.begin(), walls.end(),
                     [](const Wall& a, const Wall& b) { return a.startSeconds < b.startSeconds; });
    return walls;
}

std::vector<Marker> FindMarkers(std::span<const Sample> samples) {
    std::vector<Marker> markers;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Sample& sample = samples[i];
        switch (sample.event) {
            case SampleEvent::BossWon:
                markers.push_back({sample.timeSeconds, MarkerKind::BossWon});
                break;
            case SampleEvent::BossLost:
                markers.push_back({sample.timeSeconds, MarkerKind::BossLost});
                break;
            case SampleEvent::Night:
                markers.push_back({sample.timeSeconds, MarkerKind::Night});
                break;
            default:
                // A boss or night row never gets here, so it has only its own marker even if the
                // break count rose on it.
                if (IsBreak(sample, i > 0 ? &samples[i - 1] : nullptr)) {
                    markers.push_back({sample.timeSeconds, MarkerKind::Break});
                }
                break;
        }
    }
    return markers;
}

}  // namespace gravetap::app
