// A component's switch and its opt-in to the per-step calls; the scene keeps the lists.
#include "engine/scene/Component.h"

#include "engine/scene/SceneImpl.h"

namespace gravetap::engine {

Transform& Component::GetTransform() const noexcept { return _owner->GetTransform(); }

Scene& Component::GetScene() const noexcept { return _owner->GetScene(); }

void Component::SetEnabled(bool enabled) {
    if (_isEnabled == enabled) {
        return;
    }
    _isEnabled = enabled;
    if (_owner != nullptr) {
        _owner->GetScene()._impl->Refresh(*this);
    }
}

bool Component::IsActiveAndEnabled() const noexcept {
    return _isEnabled && _owner != nullptr && _owner->ActiveInHierarchy();
}

void Component::ReceiveUpdate(bool enabled) { SetUpdateFlag(FrameUpdate, enabled); }

void Component::ReceiveFixedUpdate(bool enabled) { SetUpdateFlag(PhysicsUpdate, enabled); }

void Component::ReceiveLateUpdate(bool enabled) { SetUpdateFlag(LateFrameUpdate, enabled); }

void Component::SetUpdateFlag(UpdateFlags flag, bool enabled) {
    if (((_updateFlags & flag) != 0) == enabled) {
        return;
    }
    _updateFlags = static_cast<std::uint8_t>(enabled ? _updateFlags | flag : _updateFlags & ~flag);
    // Before it is attached (in a constructor) the flag alone is kept; attaching lists it.
    if (_owner != nullptr) {
        _owner->GetScene()._impl->SetListed(*this, flag, enabled);
    }
}

}  // namespace gravetap::engine
