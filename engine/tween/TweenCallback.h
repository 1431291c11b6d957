// What a sequence calls back: on start, at a point of its timeline, on completion. Stored inline, so
// that building and reusing sequences allocates nothing.
#pragma once

#include "engine/functional/InlineFunction.h"

namespace gravetap::engine {

using TweenCallback = InlineFunction<void()>;

}  // namespace gravetap::engine
