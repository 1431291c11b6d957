// The flight is one number from 0 to 1 so a single tween moves the medal across any parents.
#include "game/fx/FXMedal.h"

#include <glm/common.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace gravetap::fx {

void FXMedal::UpdateInfo(glm::vec2 canvasPosition, const bignum::InfInt* info) {
    _transform.SetCanvasPosition(canvasPosition);
    _start = canvasPosition;
    _progress = 0.0F;
    if (info != nullptr) {
        _info.Set(*info);
    }
}

void FXMedal::Reset() {
    _info.Set(0);
    _progress = 0.0F;
    Owner().GetTransform().SetLocalScale(glm::vec3(0.0F));
}

void FXMedal::SetFlightProgress(float progress) {
    _progress = progress;
    _transform.SetCanvasPosition(glm::mix(_start, _target, progress));
}

}  // namespace gravetap::fx
