// A long piece of work cut into steps run in order, so that where there is no thread for it the
// main thread can run it a step a frame and keep drawing in between.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace gravetap::engine {

class WorkSteps {
public:
    using Step = std::function<void()>;
    /// Called again, each call a step of its own, until it returns true (one clip of many a call).
    using RepeatedStep = std::function<bool()>;

    WorkSteps& Then(Step step);
    WorkSteps& ThenUntilDone(RepeatedStep step);

    /// Runs the next step; false when none was left. A step that throws ends the work: what it threw
    /// passes on and no step runs after it.
    bool RunNext();

    [[nodiscard]] bool IsFinished() const noexcept { return _next == _steps.size(); }
    /// The share of the steps done, 0 to 1; a repeated step counts once, when it is done.
    [[nodiscard]] float ShareDone() const noexcept;

private:
    std::vector<RepeatedStep> _steps;
    std::size_t _next = 0;
};

}  // namespace gravetap::engine
