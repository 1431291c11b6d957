#include "engine/threading/WorkSteps.h"

#include <utility>

namespace gravetap::engine {

WorkSteps& WorkSteps::Then(Step step) {
    _steps.emplace_back([step = std::move(step)] {
        step();
        return true;
    });
    return *this;
}

WorkSteps& WorkSteps::ThenUntilDone(RepeatedStep step) {
    _steps.push_back(std::move(step));
    return *this;
}

bool WorkSteps::RunNext() {
    if (IsFinished()) {
        return false;
    }
    // Past a step that threw: the work is broken and nothing after it may build on it.
    const std::size_t current = _next;
    _next = _steps.size();
    const bool isDone = _steps[current]();
    _next = isDone ? current + 1 : current;
    return true;
}

float WorkSteps::ShareDone() const noexcept {
    return _steps.empty() ? 1.0F : static_cast<float>(_next) / static_cast<float>(_steps.size());
}

}  // namespace gravetap::engine
