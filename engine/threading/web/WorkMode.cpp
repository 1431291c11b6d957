// The browser build runs without threads: background work shares the main thread with the frames.
#include "engine/threading/WorkMode.h"

namespace gravetap::engine {

WorkMode PlatformWorkMode() noexcept {
    return WorkMode::MainThreadSlices;
}

}  // namespace gravetap::engine
