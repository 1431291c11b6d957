// The game's cameras and which one is looking now. Touches and world-to-screen placement read the
// active camera from here, so switching it here switches it for everyone.
#pragma once

#include <vector>

#include "engine/render/Camera.h"

namespace gravetap::world {

class CameraManager {
public:
    /// The first camera is the main one and starts active; the list must not be empty.
    explicit CameraManager(std::vector<engine::Camera*> cameras);

    [[nodiscard]] engine::Camera& Active() const noexcept { return *_active; }
    void SetActive(engine::Camera& camera) noexcept { _active = &camera; }
    [[nodiscard]] bool IsMainCameraActive() const noexcept { return _active == _cameras.front(); }

    /// Switches off the active camera's object and switches on the next camera of the list, the
    /// first after the last.
    void ChangeCamera();
    /// Replaces the list; the active camera stays as it is until the next change.
    void UpdateCameraList(std::vector<engine::Camera*> cameras);

private:
    std::vector<engine::Camera*> _cameras;
    engine::Camera* _active;
};

}  // namespace gravetap::world
