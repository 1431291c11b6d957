// A flying medal of the night's shower: a picture on the HUD's canvas with the medal total to show
// when it lands. Pooled by the effects manager; hidden and at scale zero while in the pool.
#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/tween/SequenceHandle.h"
#include "game/bignum/InfInt.h"
#include "game/shared/ResourceType.h"

namespace gravetap::engine {
class RectTransform;
}

namespace gravetap::fx {

class FXMedal final : public engine::Component {
public:
    explicit FXMedal(engine::RectTransform& transform) noexcept : _transform(transform) {}

    /// Places the medal at a canvas point and, when given, keeps the total it shows on landing.
    void UpdateInfo(glm::vec2 canvasPosition, const bignum::InfInt* info);
    /// Forgets the total and shrinks to nothing.
    void Reset();
    [[nodiscard]] const bignum::InfInt& Info() const noexcept { return _info; }
    [[nodiscard]] engine::RectTransform& GetTransform() const noexcept { return _transform; }

    /// The flight from where it was placed to `target`: 0 at the start, 1 there.
    void SetFlight(glm::vec2 target) noexcept { _target = target; }
    [[nodiscard]] float FlightProgress() const noexcept { return _progress; }
    void SetFlightProgress(float progress);
    /// What it is, and the target's bounce that its landing starts.
    void SetLanding(shared::ResourceType type, engine::SequenceHandle bounce) noexcept {
        _type = type;
        _bounce = bounce;
    }
    [[nodiscard]] shared::ResourceType Type() const noexcept { return _type; }
    [[nodiscard]] const engine::SequenceHandle& Bounce() const noexcept { return _bounce; }

private:
    engine::RectTransform& _transform;
    bignum::InfInt _info;
    glm::vec2 _start{0.0F};
    glm::vec2 _target{0.0F};
    float _progress = 0.0F;
    shared::ResourceType _type = shared::ResourceType::Medals;
    engine::SequenceHandle _bounce;
};

}  // namespace gravetap::fx
