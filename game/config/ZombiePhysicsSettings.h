// Constants of the zombies' physics reactions (flights, jumps, pushes) and the boss speed factor.
// Forces and impulses are in Bullet's units for bodies of a few kilograms, in metres.
#pragma once

namespace gravetap::config {

struct ZombiePhysicsSettings {
    int timeToForcePhysics = 1;          ///< 1-second ticks before a stuck state is forced on, at least 1
    float handExplosionFlyForce = 0.0F;  ///< explosion force of a HandExplosion reaction
    float afterFlyJumpForce = 0.0F;      ///< upward impulse of the jump after landing from a flight
    float afterFlyJumpRotationLength = 0.0F;  ///< seconds of that jump's rotation tween
    int bossSpeedMultiplier = 1;              ///< factor on a boss's drawn speed, at least 1
    float knockbackImpulse = 0.0F;            ///< impulse of a Knockback reaction
    float jumpImpulse = 0.0F;                 ///< explosion force of a Jump reaction
    float saltoJumpHeight = 0.0F;   ///< vertical part of the salto direction before it is normalised
    float saltoRotation = 0.0F;     ///< torque (velocity change) of the salto spin
    float saltoJumpImpulse = 0.0F;  ///< impulse of the salto jump
};

}  // namespace gravetap::config
