// Bullet's dispatcher with one change: a pair with a trigger in it skips Bullet's contact generation
// (which would run GJK and EPA for every body inside every trigger) and is tested for overlap only.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace gravetap::engine {

class ContactTracker;

class TriggerDispatcher final : public btCollisionDispatcher {
public:
    TriggerDispatcher(btCollisionConfiguration& configuration, ContactTracker& contacts, int reservedManifolds);

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    /// Reports every trigger pair among the colliders of the two objects that overlaps now.
    void TestTriggers(const btCollisionObject& a, const btCollisionObject& b);

    ContactTracker& _contacts;
};

}  // namespace gravetap::engine
