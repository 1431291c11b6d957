// Turns the touching pairs of each step into begin and end events. A pair ends only after it has been
// missing for a few steps in a row, so a body resting or walking on the ground never flickers.
// Events go out after the step, ordered by the instance ids of the objects, exits before enters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace gravetap::engine {

class Collider;
class SceneObject;

class ContactTracker {
public:
    /// Steps in a row a pair may be missing before its end is reported.
    static constexpr int EndDelaySteps = 3;

    ContactTracker();

    /// Starts collecting the touches of a new step.
    void BeginStep() noexcept;
    /// One touch seen this step; several touches of the same pair keep the deepest.
    /// `normal` points from `b` towards `a`; `separation` is negative when they overlap.
    void AddTouch(Collider& a, Collider& b, bool isTrigger, const glm::vec3& point, const glm::vec3& normal,
                  float separation);
    /// Compares the step's touches with the pairs touching so far and lists the events.
    void EndStep();
    /// Forgets every pair of a collider that left the world; no event is reported for them.
    void Forget(const Collider& collider) noexcept;
    /// Calls the hooks for the step's events on the objects of both colliders (and of their bodies).
    /// A collider switched off or destroyed meanwhile gets nothing, and neither does its partner.
    void Deliver();

    [[nodiscard]] std::size_t TouchingPairCount() const noexcept { return _pairs.size(); }

private:
    struct Touch {
        std::uint64_t key;
        Collider* low;
        Collider* high;
        glm::vec3 point;
        glm::vec3 normalTowardsLow;
        float separation;
        bool isTrigger;
    };
    struct Pair {
        std::uint64_t key;
        Collider* low;
        Collider* high;
        bool isTrigger;
        int missedSteps;
    };
    struct Event {
        Collider* first;
        Collider* second;
        std::uint32_t firstGeneration;
        std::uint32_t secondGeneration;
        int firstId;
        int secondId;
        glm::vec3 point;
        glm::vec3 normalTowardsFirst;
        bool isTrigger;
        bool isEnter;
    };

    /// Whether the collider is still in the world as it was when the event was recorded.
    [[nodiscard]] static bool IsCurrent(const Collider& collider, std::uint32_t generation) noexcept;
    [[nodiscard]] static bool AreBothCurrent(const Event& event) noexcept;
    void AddEvent(Collider& low, Collider& high, bool isTrigger, bool isEnter, const glm::vec3& point,
                  const glm::vec3& normalTowardsLow);
    /// Tells one side: the components of `self`'s object, then those of its body's object.
    void DeliverTo(const Event& event, bool toFirst);
    void Notify(SceneObject& object, const Event& event, bool toFirst);

    std::vector<Touch> _touches;
    std::vector<Pair> _pairs;
    std::vector<Pair> _nextPairs;
    std::vector<Event> _events;
};

}  // namespace gravetap::engine
