// One quantity as it stood over the latest seconds, kept at even steps: how it stood a while ago
// without keeping every reading (nor allocating any).
#pragma once

#include <array>

namespace gravetap::app {

class RecentValues {
public:
    static constexpr int Slots = 30;

    struct Reading {
        double timeSeconds = 0.0;
        double value = 0.0;
    };

    explicit RecentValues(double windowSeconds) noexcept : _windowSeconds(windowSeconds) {}

    /// Kept once every window / Slots seconds; readings in between are passed over.
    void Record(double timeSeconds, double value) noexcept;
    void Forget() noexcept;
    /// The whole window is known.
    [[nodiscard]] bool IsFull() const noexcept { return _count == Slots; }
    [[nodiscard]] bool IsEmpty() const noexcept { return _count == 0; }
    /// The oldest reading kept; zeros when none is.
    [[nodiscard]] Reading Oldest() const noexcept;

private:
    double _windowSeconds;
    std::array<Reading, Slots> _readings{};
    int _count = 0;
    int _next = 0;
    double _nextAt = 0.0;
};

}  // namespace gravetap::app
