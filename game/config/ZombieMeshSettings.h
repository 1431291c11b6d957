// The body a zombie's renderer and its fire-ash death effect draw: an upright capsule in the zombie's
// own space, before the settings' scale.
#pragma once

namespace gravetap::config {

struct ZombieMeshSettings {
    float radius = 0.3F;  ///< metres; radius of the capsule's caps and body, above 0
    float height = 1.8F;  ///< metres; full length, caps included, at least twice the radius
};

}  // namespace gravetap::config
