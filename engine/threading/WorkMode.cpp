/*
 * Makes a thread of its own the default for BackgroundWork.
 */
#include "engine/threading/WorkMode.h"

namespace gravetap::engine {

WorkMode PlatformWorkMode() noexcept {
    return WorkMode::OwnThread;
}

}  // namespace gravetap::engine
