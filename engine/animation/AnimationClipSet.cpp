// Reads and checks a clip set: every clip has a name of its own and a length above 0, every state
// plays a clip of the set, and every event lies inside its clip, so that players need no checks.
#include "engine/animation/AnimationClipSet.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace gravetap::engine {

namespace {

// Shared by clips, states and events. ReadString checks only the type and would let "" through, so
// the empty name is refused here; Fail throws, so a returned name has at least one character.
std::string ReadName(const ConfigReader& record) {
    std::string name = record.ReadString("name");
    if (name.empty()) {
        record.Fail("name", "must not be empty");
    }
    return name;
}

// The clip's length must already be read and checked, because it is the upper bound for the time.
// Both ends are allowed: in a clip of 1.5 seconds, events at 0 and 1.5 pass and one at 1.6 fails.
AnimationEvent ReadEvent(const ConfigReader& record, const AnimationClip& clip) {
    AnimationEvent event;
    event.name = ReadName(record);
    event.time = record.ReadFloatInRange("time", 0.0F, clip.length);
    record.WarnUnreadKeys();
    return event;
}

}  // namespace

// Clips come before states, because ReadStates looks its clips up in the finished list. The
// warning comes last: a key counts as read only once it has been fetched, so an earlier call would
// report "states" as unknown.
AnimationClipSet AnimationClipSet::Read(const ConfigReader& document) {
    AnimationClipSet set;
    set.ReadClips(document);
    set.ReadStates(document);
    document.WarnUnreadKeys();
    // The clip pointers held by the states survive a move of the set, since a moved vector hands
    // over its buffer and the elements stay where they are.
    return set;
}

// A linear search by exact name. The result points into the set's own vector, so it is valid only
// while the set keeps its clips.
const AnimationClip* AnimationClipSet::FindClip(std::string_view name) const noexcept {
    const auto found = std::ranges::find(_clips, name, &AnimationClip::name);
    return found == _clips.end() ? nullptr : &*found;
}

const AnimatorState* AnimationClipSet::FindState(std::string_view name) const noexcept {
    const auto found = std::ranges::find(_states, name, &AnimatorState::name);
    return found == _states.end() ? nullptr : &*found;
}

void AnimationClipSet::ReadClips(const ConfigReader& document) {
    const std::size_t count = document.ArraySize("clips");
    _clips.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        const ConfigReader record = document.Item("clips", index);
        AnimationClip clip;
        clip.name = ReadName(record);
        // Looked up before the clip is appended, so a record cannot find itself.
        if (FindClip(clip.name) != nullptr) {
            record.Fail("name", fmt::format("a second clip named \"{}\"", clip.name));
        }
        clip.length = record.ReadFloat("length");
        // A looping clip of length 0 would never use up a step, and ClipPlayhead::Advance would go
        // round without end; NormalizedTime also divides by the length.
        if (clip.length <= 0.0F) {
            record.Fail("length", fmt::format("must be above 0, found {}", clip.length));
        }
        clip.isLooping = record.ReadBool("looping");
        record.WarnUnreadKeys();
        _clips.push_back(std::move(clip));
    }
}

void AnimationClipSet::ReadStates(const ConfigReader& document) {
    const std::size_t count = document.ArraySize("states");
    _states.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        const ConfigReader record = document.Item("states", index);
        AnimatorState state;
        state.name = ReadName(record);
        if (FindState(state.name) != nullptr) {
            record.Fail("name", fmt::format("a second state named \"{}\"", state.name));
        }
        const std::string clipName = record.ReadString("clip");
        // Points into _clips, which must not grow from here on: a reallocation would leave the
        // states with dangling pointers.
        state.clip = FindClip(clipName);
        // Fail throws, so the clip is set by the time the events below are checked against its
        // length.
        if (state.clip == nullptr) {
            record.Fail("clip", fmt::format("no clip named \"{}\"", clipName));
        }
        // The field is required even for a state without events: an empty array gives 0, a missing
        // key fails.
        const std::size_t eventCount = record.ArraySize("events");
        state.events.reserve(eventCount);
        for (std::size_t eventIndex = 0; eventIndex < eventCount; ++eventIndex) {
            state.events.push_back(ReadEvent(record.Item("events", eventIndex), *state.clip));
        }
        // Players walk the events in time order; authors may list them in any order.
        std::ranges::stable_sort(state.events, {}, &AnimationEvent::time);
        record.WarnUnreadKeys();
        _states.push_back(std::move(state));
    }
}

}  // namespace gravetap::engine
