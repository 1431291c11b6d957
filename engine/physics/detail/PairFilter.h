// Decides which collision objects may become a pair when their bounds first overlap: the layer
// table, nothing between two static objects or within one body, solid contacts only where a
// dynamic body takes part, and triggers with anything that has a body.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/LayerCollisionMatrix.h"

namespace gravetap::engine {

class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerCollisionMatrix& layers) noexcept : _layers(layers) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    const LayerCollisionMatrix& _layers;
};

}  // namespace gravetap::engine
