// The handle's queries and actions, each checked against the slot's current generation.
#include "engine/tween/SequenceHandle.h"

#include "engine/tween/TweenEngine.h"

namespace gravetap::engine {

Sequence* SequenceHandle::Get() const noexcept {
    return _engine != nullptr ? _engine->Resolve(_index, _generation) : nullptr;
}

bool SequenceHandle::IsPlaying() const noexcept {
    const Sequence* sequence = Get();
    return sequence != nullptr && sequence->IsPlaying();
}

void SequenceHandle::Play() const {
    if (Sequence* sequence = Get()) {
        sequence->Play();
    }
}

void SequenceHandle::Kill(bool complete) const {
    if (Sequence* sequence = Get()) {
        sequence->Kill(complete);
    }
}

}  // namespace gravetap::engine
