// Overlap tests. Spheres and capsules are treated alike as a segment with a radius (a sphere's
// segment has no length); a capsule against a box is measured in closed form, and the box cases
// that have none go to Bullet's GJK.
#include "engine/physics/ColliderGeometry.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/physics/detail/BulletMath.h"

namespace gravetap::engine {

namespace {

// Decides whether two shapes touch by choosing a test for their kinds. Overlap handles planes
// first, then pairs of round shapes by segment distance, then a sphere against a box by point
// distance, and leaves the rest to Bullet. The order matters, because later branches rely on
// earlier ones having taken out the kinds they cannot handle. Exact contact counts as overlap, and
// squared distances are compared with squared radii, which saves the square root.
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
    // A zero half segment puts both ends at the centre, which is how a sphere passes through the
    // segment test.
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
    // Segments without length are handled apart, because the divisions by a and e below would
    // otherwise divide by almost zero.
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
            // For parallel segments the denominator vanishes and many pairs are equally close, so
            // s starts at 0 and the clamping of t below corrects it.
            s = denominator > Tiny ? Clamp01((b * f - c * e) / denominator) : 0.0F;
            t = (b * s + f) / e;
            // When t leaves its segment it is pinned to an end and s is solved again for that end.
            // For (0,0,0)-(4,0,0) against (6,1,0)-(8,1,0), s starts at 0 and t comes out as -3; t
            // becomes 0, s is clamped from 1.5 to 1, and the squared distance is 5.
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
    // Nothing is left over inside the box, so the distance there is 0. With half extents of 1, a
    // local point (3, 0.5, 0) leaves (2, 0, 0), squared 4.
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
        // The absolute value picks the lower cap whichever way the capsule points.
        const float axisHeight = std::abs(glm::dot(normal, shape.rotation * LocalUp)) * shape.halfSegment;
        return centerHeight - axisHeight - shape.radius;
    }
    case ColliderGeometry::Kind::Box: {
        const glm::vec3 local = glm::conjugate(shape.rotation) * normal;
        // Projects the half extents on the normal to reach the lowest corner: half extents (1, 2,
        // 1) and a local normal (0.6, 0.8, 0) reach 0.6 + 1.6 = 2.2 below the centre.
        return centerHeight - glm::dot(glm::abs(local), shape.halfExtents);
    }
    case ColliderGeometry::Kind::Plane:
        break;
    }
    return 1.0F;
}

// The smallest squared distance between the segment and the box, both in the box's own frame. Along
// the segment each axis's excess over the box is linear between the points where the segment
// crosses a face plane, so the square sum is a quadratic per stretch, minimised in closed form.
float SegmentBoxDistanceSquared(const glm::vec3& start, const glm::vec3& end, const glm::vec3& half) noexcept {
    const glm::vec3 along = end - start;
    std::array<float, 8> cuts{0.0F, 1.0F};
    std::size_t cutCount = 2;
    for (glm::length_t axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) <= Tiny) {
            continue;
        }
        for (const float face : {-half[axis], half[axis]}) {
            const float t = (face - start[axis]) / along[axis];
            if (t > 0.0F && t < 1.0F) {
                cuts[cutCount++] = t;
            }
        }
    }
    std::sort(cuts.begin(), cuts.begin() + static_cast<std::ptrdiff_t>(cutCount));
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < cutCount; ++i) {
        const float from = cuts[i];
        const float to = cuts[i + 1];
        const glm::vec3 middle = start + along * (0.5F * (from + to));
        // On this stretch the excess of each axis is offset + slope * t, or nothing.
        float slopeSquares = 0.0F;
        float offsetSlopes = 0.0F;
        for (glm::length_t axis = 0; axis < 3; ++axis) {
            if (std::abs(middle[axis]) > half[axis]) {
                const float sign = middle[axis] > 0.0F ? 1.0F : -1.0F;
                const float offset = sign * start[axis] - half[axis];
                const float slope = sign * along[axis];
                slopeSquares += slope * slope;
                offsetSlopes += offset * slope;
            }
        }
        const float t = slopeSquares > Tiny ? std::clamp(-offsetSlopes / slopeSquares, from, to) : from;
        const glm::vec3 point = start + along * t;
        const glm::vec3 outside = point - glm::clamp(point, -half, half);
        best = std::min(best, glm::dot(outside, outside));
    }
    return best;
}

bool ConvexShapesOverlap(const ColliderGeometry& a, const ColliderGeometry& b) noexcept;

// A capsule and a box as GJK sees them: the capsule's segment against the box shrunk by its margin,
// touching within both margins. The closed form decides all but a hair's breadth around the limit,
// where GJK's own rounding is left to decide, so that the answer is always the one GJK would give.
bool CapsuleBoxOverlap(const ColliderGeometry& capsule, const ColliderGeometry& box) noexcept {
    if (capsule.convex == nullptr || box.convex == nullptr) {
        return false;
    }
    const glm::vec3 core = ToGlm(static_cast<const btBoxShape*>(box.convex)->getHalfExtentsWithoutMargin());
    const Segment axis = AxisSegment(capsule);
    const glm::quat toBox = glm::conjugate(box.rotation);
    const float distance = std::sqrt(
        SegmentBoxDistanceSquared(toBox * (axis.start - box.center), toBox * (axis.end - box.center), core));
    const float reach = capsule.convex->getMargin() + box.convex->getMargin();
    const float undecided = 1e-3F * std::max(1.0F, reach);
    if (distance < reach - undecided) {
        return true;
    }
    if (distance > reach + undecided) {
        return false;
    }
    return ConvexShapesOverlap(capsule, box);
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
    // The margins left out of the distance are added back here. A capsule with margin 0.5 and a
    // box with margin 0.04 touch once their cores are 0.54 apart or closer.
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
    if (a.kind == Kind::Capsule && b.kind == Kind::Box) {
        return CapsuleBoxOverlap(a, b);
    }
    if (a.kind == Kind::Box && b.kind == Kind::Capsule) {
        return CapsuleBoxOverlap(b, a);
    }
    return ConvexShapesOverlap(a, b);
}

}  // namespace gravetap::engine
