// A plain Bullet world with the game's gravity and a ground plane at height 0, for benchmarks whose
// baseline is raw Bullet doing the physics the game does.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace gravetap::bench {

struct RawBulletWorld {
    RawBulletWorld() {
        world.setGravity(btVector3(0.0F, -9.81F, 0.0F));
        ground.setCollisionShape(&groundShape);
        world.addCollisionObject(&ground);
    }
    RawBulletWorld(const RawBulletWorld&) = delete;
    RawBulletWorld& operator=(const RawBulletWorld&) = delete;
    ~RawBulletWorld() { world.removeCollisionObject(&ground); }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btStaticPlaneShape groundShape{btVector3(0.0F, 1.0F, 0.0F), 0.0F};
    btCollisionObject ground;
};

}  // namespace gravetap::bench
