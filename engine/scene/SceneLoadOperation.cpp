// Progress only rises, so a late report from the loading thread never pulls the bar back.
#include "engine/scene/SceneLoadOperation.h"

#include <algorithm>
#include <cmath>

namespace gravetap::engine {

void SceneLoadOperation::ReportProgress(float workDone) noexcept {
    if (std::isnan(workDone)) {
        return;
    }
    RaiseProgress(std::clamp(workDone, 0.0F, 1.0F) * LoadedProgress);
}

void SceneLoadOperation::MarkLoaded() noexcept {
    RaiseProgress(LoadedProgress);
}

void SceneLoadOperation::MarkActivated() noexcept {
    RaiseProgress(1.0F);
    _isDone.store(true, std::memory_order_release);
}

void SceneLoadOperation::RaiseProgress(float progress) noexcept {
    float current = _progress.load(std::memory_order_relaxed);
    while (current < progress &&
           !_progress.compare_exchange_weak(current, progress, std::memory_order_acq_rel)) {
    }
}

}  // namespace gravetap::engine
