// Where background work runs in this build.
#pragma once

namespace gravetap::engine {

enum class WorkMode {
    /// Every slice back to back on a thread of its own.
    OwnThread,
    /// One slice per drain of the main thread's dispatcher, where there are no threads (the browser),
    /// so that the frames go on between slices.
    MainThreadSlices,
};

/// This build's mode.
[[nodiscard]] WorkMode PlatformWorkMode() noexcept;

}  // namespace gravetap::engine
