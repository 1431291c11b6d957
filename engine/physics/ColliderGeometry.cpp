// Overlap tests. Spheres and capsules are treated alike as a segment with a radius (a sphere's
// segment has no length); the box cases that have no short closed form go to Bullet's GJK.
#include "engine/physics/ColliderGeometry.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/detail/BulletMath.h"

namespace gravetap::engine {

namespace {

constexpr float Tiny = 1e-12F;
const glm::vec3 LocalUp{0.0F, 1.0F, 0.0F};

bool IsRound(const ColliderGeometry& shape) noexcept {
    return shape.kind == ColliderGeometry::Kind::Sphere || shape.kind == ColliderGeometry::Kind::Capsule;
}

struct Segment {
    glm::vec3 start;
    glm::vec3 end;
};

Segment AxisSegment(const ColliderGeometry& round) noexcept {
    const glm::vec3 half = round.rotation * (LocalUp * round.halfSegment);
    return {round.center - half, round.center + half};
}

float Clamp01(float value) noexcept { return std::clamp(value, 0.0F, 1.0F); }

// Closest points of two segments (Ericson, Real-Time Collision Detection, 5.1.9).
float SegmentDistanceSquared(const Segment& first, const Segment& second) noexcept {
    const glm::vec3 d1 = first.end - first.start;
    const glm::vec3 d2 = second.end - second.start;
    const glm::vec3 r = first.start - second.start;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.0F;
    float t = 0.0F;
    if (a <= Tiny && e <= Tiny) {
        return glm::dot(r, r);
    }
    if (a <= Tiny) {
        t = Clamp01(f / e);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= Tiny) {
            s = Clamp01(-c / a);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            s = denominator > Tiny ? Clamp01((b * f - c * e) / denominator) : 0.0F;
            t = (b * s + f) / e;
            if (t < 0.0F) {
                t = 0.0F;
                s = Clamp01(-c / a);
            } else if (t > 1.0F) {
                t = 1.0F;
                s = Clamp01((b - c) / a);
            }
        }
    }
    const glm::vec3 between = (first.start + d1 * s) - (second.start + d2 * t);
    return glm::dot(between, between);
}

float PointBoxDistanceSquared(const glm::vec3& point, const ColliderGeometry& box) noexcept {
    const glm::vec3 local = glm::conjugate(box.rotation) * (point - box.center);
    const glm::vec3 outside = local - glm::clamp(local, -box.halfExtents, box.halfExtents);
    return glm::dot(outside, outside);
}

// The signed distance from the plane to the shape's lowest point below it.
float DepthBelowPlane(const ColliderGeometry& shape, const ColliderGeometry& plane) noexcept {
    const glm::vec3 normal = plane.rotation * LocalUp;
    const float centerHeight = glm::dot(normal, shape.center - plane.center);
    switch (shape.kind) {
    case ColliderGeometry::Kind::Sphere:
        return centerHeight - shape.radius;
    case ColliderGeometry::Kind::Capsule: {
        const float axisHeight = std::abs(glm::dot(normal, shape.rotation * LocalUp)) * shape.halfSegment;
        return centerHeight - axisHeight - shape.radius;
    }
    case ColliderGeometry::Kind::Box: {
        const glm::vec3 local = glm::conjugate(shape.rotation) * normal;
        return centerHeight - glm::dot(glm::abs(local), shape.halfExtents);
    }
    case ColliderGeometry::Kind::Plane:
        break;
    }
    return 1.0F;
}

bool ConvexShapesOverlap(const ColliderGeometry& a, const ColliderGeometry& b) noexcept {
    if (a.convex == nullptr || b.convex == nullptr) {
        return false;
    }
    const btTransform poseA = ToBullet(a.center, a.rotation);
    const btTransform poseB = ToBullet(b.center, b.rotation);
    btGjkEpaSolver2::sResults results;
    // Distance works on the shapes without their margins and fails when those cores intersect.
    if (!btGjkEpaSolver2::Distance(a.convex, poseA, b.convex, poseB, poseB.getOrigin() - poseA.getOrigin(), results)) {
        return true;
    }
    return results.distance <= a.convex->getMargin() + b.convex->getMargin();
}

}  // namespace

ColliderGeometry ColliderGeometry::Sphere(const glm::vec3& center, float radius) noexcept {
    ColliderGeometry sphere;
    sphere.kind = Kind::Sphere;
    sphere.center = center;
    sphere.radius = radius;
    return sphere;
}

bool Overlap(const ColliderGeometry& a, const ColliderGeometry& b) noexcept {
    using Kind = ColliderGeometry::Kind;
    if (a.kind == Kind::Plane || b.kind == Kind::Plane) {
        if (a.kind == b.kind) {
            return false;
        }
        return a.kind == Kind::Plane ? DepthBelowPlane(b, a) <= 0.0F : DepthBelowPlane(a, b) <= 0.0F;
    }
    if (IsRound(a) && IsRound(b)) {
        const float reach = a.radius + b.radius;
        return SegmentDistanceSquared(AxisSegment(a), AxisSegment(b)) <= reach * reach;
    }
    const bool aIsPoint = IsRound(a) && a.halfSegment <= 0.0F;
    const bool bIsPoint = IsRound(b) && b.halfSegment <= 0.0F;
    if (aIsPoint || bIsPoint) {
        const ColliderGeometry& round = aIsPoint ? a : b;
        const ColliderGeometry& box = aIsPoint ? b : a;
        return PointBoxDistanceSquared(round.center, box) <= round.radius * round.radius;
    }
    return ConvexShapesOverlap(a, b);
}

}  // namespace gravetap::engine
