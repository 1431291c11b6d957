// Pairs are kept sorted by the serials of their colliders, so each step is one merge of two sorted
// lists; the vectors keep their capacity, so a steady step allocates nothing.
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <tuple>

#include <fmt/format.h>

#include "engine/logging/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace gravetap::engine {

namespace {

// Turns the touches of a physics step into enter and exit events and passes them to the components
// on both sides. A step runs BeginStep, then AddTouch per contact, then EndStep, which merges the
// sorted touches with the pairs carried over in _pairs; Deliver calls the handlers afterwards.
// Events note each collider's generation, so that delivery can drop those whose collider has since
// left the world or rejoined it.
constexpr std::size_t ReservedPairs = 2048;

std::uint64_t PairKey(const Collider& low, const Collider& high) noexcept {
    // The lower serial fills the upper half, so keys sort by it first and the higher serial
    // second: serials 3 and 7 give 3 * 2^32 + 7.
    return (static_cast<std::uint64_t>(low.Serial()) << 32U) | high.Serial();
}

template <typename A, typename B>
bool IsBefore(const A& a, const B& b) noexcept {
    // Solid and trigger contact of the same two colliders count as separate pairs, so a change of
    // kind ends one and begins the other.
    return a.key < b.key || (a.key == b.key && a.isTrigger < b.isTrigger);
}

template <typename A, typename B>
bool IsSamePair(const A& a, const B& b) noexcept {
    return a.key == b.key && a.isTrigger == b.isTrigger;
}

std::string_view HookName(bool isTrigger, bool isEnter) noexcept {
    if (isTrigger) {
        return isEnter ? "OnTriggerEnter" : "OnTriggerExit";
    }
    return isEnter ? "OnCollisionEnter" : "OnCollisionExit";
}

}  // namespace

ContactTracker::ContactTracker() {
    _touches.reserve(ReservedPairs);
    _pairs.reserve(ReservedPairs);
    _nextPairs.reserve(ReservedPairs);
    _events.reserve(ReservedPairs);
}

void ContactTracker::BeginStep() noexcept {
    // Only the step's own lists are emptied; _pairs must survive, as it is the memory of what was
    // touching before.
    _touches.clear();
    _events.clear();
}

void ContactTracker::AddTouch(Collider& a, Collider& b, bool isTrigger, const glm::vec3& point,
                              const glm::vec3& normal, float separation) {
    if (&a == &b) {
        return;
    }
    const bool aIsLow = a.Serial() < b.Serial();
    Collider& low = aIsLow ? a : b;
    Collider& high = aIsLow ? b : a;
    // The pair is stored the same way round whichever collider was reported first. If a has serial
    // 9 and b has 4, b becomes low and the normal is negated to point towards it.
    _touches.push_back({PairKey(low, high), &low, &high, point, aIsLow ? normal : -normal, separation, isTrigger});
}

void ContactTracker::EndStep() {
    // The deepest touch of each pair comes first in its run.
    std::sort(_touches.begin(), _touches.end(), [](const Touch& x, const Touch& y) {
        return IsBefore(x, y) || (IsSamePair(x, y) && x.separation < y.separation);
    });
    _nextPairs.clear();
    std::size_t pairIndex = 0;
    std::size_t touchIndex = 0;
    while (pairIndex < _pairs.size() || touchIndex < _touches.size()) {
        // A pair is missing when the touches have run out or the next one sorts after it. With
        // pairs 5 and 8 and touches 8 and 9, pair 5 missed this step, 8 goes on and 9 is new.
        const bool isPairMissing = touchIndex == _touches.size() ||
                                   (pairIndex < _pairs.size() && IsBefore(_pairs[pairIndex], _touches[touchIndex]));
        if (isPairMissing) {
            Pair pair = _pairs[pairIndex++];
            // Brief gaps are bridged: the count grows per missed step and goes back to zero on a
            // touch, so only EndDelaySteps misses in a row end the pair.
            if (++pair.missedSteps >= EndDelaySteps) {
                AddEvent(*pair.low, *pair.high, pair.isTrigger, false, glm::vec3(0.0F), glm::vec3(0.0F));
            } else {
                _nextPairs.push_back(pair);
            }
            continue;
        }
        const Touch& touch = _touches[touchIndex];
        if (pairIndex < _pairs.size() && IsSamePair(_pairs[pairIndex], touch)) {
            Pair pair = _pairs[pairIndex++];
            pair.missedSteps = 0;
            _nextPairs.push_back(pair);
        } else {
            _nextPairs.push_back({touch.key, touch.low, touch.high, touch.isTrigger, 0});
            // The sort put the deepest touch first in its run, so that is the contact the enter
            // event carries.
            AddEvent(*touch.low, *touch.high, touch.isTrigger, true, touch.point, touch.normalTowardsLow);
        }
        // Skips the pair's remaining contact points; four points between two colliders still make
        // one event.
        while (touchIndex < _touches.size() && IsSamePair(_touches[touchIndex], touch)) {
            ++touchIndex;
        }
    }
    // Swapping keeps the capacity of both vectors; the merge added pairs in key order, so _pairs
    // is sorted for the next step.
    _pairs.swap(_nextPairs);
    std::sort(_events.begin(), _events.end(), [](const Event& x, const Event& y) {
        // Ordering by instance ids, then serials, makes delivery independent of the order in which
        // contacts were reported. For the same two colliders an exit goes before an enter, as
        // false sorts below true.
        return std::tuple(x.firstId, x.secondId, x.first->Serial(), x.second->Serial(), x.isEnter) <
               std::tuple(y.firstId, y.secondId, y.first->Serial(), y.second->Serial(), y.isEnter);
    });
}

void ContactTracker::Forget(const Collider& collider) noexcept {
    // Drops the pairs without raising exit events; erasing keeps the order of the rest, which the
    // merge depends on.
    std::erase_if(_pairs, [&collider](const Pair& pair) { return pair.low == &collider || pair.high == &collider; });
}

void ContactTracker::Deliver() {
    // By index and by copy: a handler may query the world, which may forget pairs but adds no events.
    for (std::size_t i = 0; i < _events.size(); ++i) {
        const Event event = _events[i];
        DeliverTo(event, true);
        DeliverTo(event, false);
    }
}

bool ContactTracker::IsCurrent(const Collider& collider, std::uint32_t generation) noexcept {
    // The switch is tested besides the host because OnDisable clears it at once, while leaving the
    // world waits for the next step or query. The generation catches a collider that left and
    // joined again in between.
    return collider._isSwitchedOn && collider._host != Collider::Host::None && collider._generation == generation;
}

bool ContactTracker::AreBothCurrent(const Event& event) noexcept {
    return IsCurrent(*event.first, event.firstGeneration) && IsCurrent(*event.second, event.secondGeneration);
}

void ContactTracker::AddEvent(Collider& low, Collider& high, bool isTrigger, bool isEnter, const glm::vec3& point,
                              const glm::vec3& normalTowardsLow) {
    const int lowId = low.Owner().GetInstanceID();
    const int highId = high.Owner().GetInstanceID();
    // On one object the serials decide, and `low` has the smaller one.
    const bool isLowFirst = lowId <= highId;
    Collider& first = isLowFirst ? low : high;
    Collider& second = isLowFirst ? high : low;
    _events.push_back({&first, &second, first._generation, second._generation, first.Owner().GetInstanceID(),
                       second.Owner().GetInstanceID(), point, isLowFirst ? normalTowardsLow : -normalTowardsLow,
                       isTrigger, isEnter});
}

void ContactTracker::DeliverTo(const Event& event, bool toFirst) {
    if (!AreBothCurrent(event)) {
        return;
    }
    const Collider& self = toFirst ? *event.first : *event.second;
    SceneObject& object = self.Owner();
    Rigidbody* body = self.AttachedRigidbody();
    Notify(object, event, toFirst);
    // When the collider sits on the body's own object, a second call would give its components the
    // same event twice.
    if (body != nullptr && &body->Owner() != &object) {
        Notify(body->Owner(), event, toFirst);
    }
}

void ContactTracker::Notify(SceneObject& object, const Event& event, bool toFirst) {
    Collider& other = toFirst ? *event.second : *event.first;
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Tested again before each component, because the previous handler may have switched one
        // of the colliders off; the rest then hear nothing.
        if (!AreBothCurrent(event)) {
            return;
        }
        Component& component = *components[i];
        if (!component.IsActiveAndEnabled()) {
            continue;
        }
        // Caught per component, so that one failing handler does not keep the event from the
        // others.
        try {
            if (event.isTrigger) {
                if (event.isEnter) {
                    component.OnTriggerEnter(other);
                } else {
                    component.OnTriggerExit(other);
                }
            } else {
                // The normal is turned to point towards the receiving side, so the two sides get
                // opposite normals. On an exit, hasContact is false and the point and normal are
                // zero.
                const Collision collision{&other, other.AttachedRigidbody(), event.isEnter, event.point,
                                          toFirst ? event.normalTowardsFirst : -event.normalTowardsFirst};
                if (event.isEnter) {
                    component.OnCollisionEnter(collision);
                } else {
                    component.OnCollisionExit(collision);
                }
            }
        } catch (const std::exception& error) {
            Log::Exception(fmt::format("{} of '{}'", HookName(event.isTrigger, event.isEnter), object.Name()), error);
        } catch (...) {
            Log::Error("{} of '{}': an exception of unknown type", HookName(event.isTrigger, event.isEnter), object.Name());
        }
    }
}

}  // namespace gravetap::engine
