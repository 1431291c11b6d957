// A routine's frame comes from the frame pool; what its body throws is logged here, where it ends.
#include "engine/scheduling/Routine.h"

#include <exception>

#include "engine/logging/Log.h"
#include "engine/scheduling/RoutineFramePool.h"

namespace gravetap::engine {

void* Routine::promise_type::operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    RoutineFramePool::Release(frame, size);
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Exception("a routine", error);
    } catch (...) {
        Log::Error("a routine: an exception of unknown type");
    }
}

}  // namespace gravetap::engine
