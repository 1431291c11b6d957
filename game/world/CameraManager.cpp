/*
 * Tracks one active camera beside a list of cameras it does not own. ChangeCamera moves the active
 * pointer along the list, while UpdateCameraList swaps the list without touching that pointer. The
 * active camera can therefore be missing from the list, and must stay alive until the next change.
 */
#include "game/world/CameraManager.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/logging/Log.h"
#include "engine/scene/SceneObject.h"

namespace gravetap::world {

CameraManager::CameraManager(std::vector<engine::Camera*> cameras) : _cameras(std::move(cameras)) {
    assert(!_cameras.empty() && "the game needs at least its main camera");
    _active = _cameras.front();
}

void CameraManager::ChangeCamera() {
    const auto current = std::find(_cameras.begin(), _cameras.end(), _active);
    // A camera no longer in the list (after an update) hands over to the first one.
    const auto next = (current == _cameras.end() || current + 1 == _cameras.end()) ? _cameras.begin() : current + 1;
    // Off comes before on: in a list of one, next is the same camera, and the reverse order would
    // leave it off.
    _active->Owner().SetActive(false);
    _active = *next;
    _active->Owner().SetActive(true);
}

void CameraManager::UpdateCameraList(std::vector<engine::Camera*> cameras) {
    if (cameras.empty()) {
        engine::Log::Error("CameraManager: an empty camera list is ignored");
        return;
    }
    _cameras = std::move(cameras);
}

}  // namespace gravetap::world
