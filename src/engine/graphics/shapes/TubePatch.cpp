/*
 * Sweeps a cross-section along a curve to make the surface of a tube. Each curve point becomes a
 * ring, caps add more rings before and behind, and each ring is then spread into one row of
 * points. Body and caps are joined as a single grid, so the rings have to stay in order from start
 * to end and all rows need the same number of columns.
 */
#include <algorithm>
#include <cmath>

#include "engine/graphics/shapes/Patch.h"
#include "engine/graphics/shapes/Spline.h"

namespace engine {
namespace {

struct Ring {
    Vec3 centre;
    Vec3 forward;
    Vec3 up;
    float radius = 0;
    Vec2 normal;  // outwards and forwards
    float distance = 0;
    float along = 0;
};

// `forward` must have length 1. If the wish runs along it, an axis that is well off `forward`
// takes its place; that one leaves a rest of over 0.4, so the second call returns.
Vec3 Perpendicular(Vec3 wish, Vec3 forward) {
    const Vec3 rest = wish - forward * glm::dot(wish, forward);
    if (glm::length(rest) > 1e-3f) return glm::normalize(rest);
    return Perpendicular(std::abs(forward.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1), forward);
}

// Each ring takes its `up` from the one before, so that the tube never twists.
std::vector<Ring> Course(const Tube& tube, const Curve& curve) {
    std::vector<Ring> rings;
    Ring last{Vec3(curve.front().point), Vec3(0, 1, 0), Unit(tube.up)};
    for (const CurvePoint& on : curve) {
        // Where only the radius changes, the tangent has no direction in space, and the last one
        // stays.
        const Vec3 forward = Unit(Vec3(on.tangent), last.forward);
        // The normal is the tangent turned a quarter: if the tube widens with a tangent of 0.8 in
        // space and 0.6 in radius, it is (0.8, -0.6) and leans backwards.
        last = {Vec3(on.point),
                forward,
                Perpendicular(last.up, forward),
                std::max(0.0f, on.point.w),
                Vec2(glm::length(Vec3(on.tangent)), -on.tangent.w),
                last.distance + glm::distance(last.centre, Vec3(on.point)),
                on.along};
        rings.push_back(last);
    }
    return rings;
}

// From the tube's end to the tip. `way` is 1 at the far end and -1 at the start.
std::vector<Ring> Cap(const Ring& end, float way, Tube::Caps caps, size_t steps) {
    std::vector<Ring> rings;
    if (caps == Tube::Caps::Flat) {
        // The rim is repeated with a normal along the tube, which keeps the edge hard; the second
        // ring shrinks to the middle.
        rings.assign(2, end);
        rings[0].normal = rings[1].normal = {0, way};
        rings[1].radius = 0;
        return rings;
    }
    // If the normal already leans 0.5 towards the tip, the cap starts at 30 degrees on a ball 1.15
    // times as wide as the end, and so meets it without a crease. The upper limit keeps the cosine
    // below from nearing zero.
    const float first = std::asin(std::clamp(end.normal.y * way, 0.0f, 0.9f));  // it carries on from a taper
    const float radius = end.radius / std::cos(first);
    for (size_t step = 1; step <= steps; ++step) {
        const float angle = glm::mix(first, glm::half_pi<float>(), Share(step, steps));
        Ring& ring = rings.emplace_back(end);
        ring.centre += end.forward * way * radius * (std::sin(angle) - std::sin(first));
        ring.radius = radius * std::cos(angle);
        ring.normal = {std::cos(angle), way * std::sin(angle)};
        ring.distance += way * radius * (angle - first);
    }
    return rings;
}

void AddCaps(std::vector<Ring>& rings, Tube::Caps caps, float tolerance) {
    // Both caps are added at the back: the first reversal brings the tube's start there, and the
    // second restores the order.
    for (const float way : {1.0f, -1.0f}) {
        const Ring end = rings.back();
        const size_t steps = end.radius < 2 * tolerance ? 1 : std::max(2, CircleSegments(end.radius, tolerance) / 4);
        for (const Ring& ring : Cap(end, way, caps, steps)) rings.push_back(ring);
        std::ranges::reverse(rings);
    }
}

}  // namespace

Patch Tessellate(const Tube& tube, float tolerance) {
    // Needs at least one point. The widest radius sets the columns for all rings, so narrow parts
    // get as many as wide ones.
    const float widest = std::ranges::max(tube.points, {}, [](Vec4 point) { return point.w; }).w;
    const Curve curve = tube.sharp ? Polyline(tube.points, tube.closed, 1.5f * widest, tolerance)
                                   : Spline(tube.points, tube.closed, tolerance);
    if (curve.size() < 2) return {};
    std::vector<Ring> rings = Course(tube, curve);
    if (!tube.closed && tube.caps != Tube::Caps::None) AddCaps(rings, tube.caps, tolerance);

    const size_t columns = CircleSegments(widest, tolerance);
    Patch patch;
    for (const Ring& ring : rings) {
        const Vec3 side = glm::cross(ring.up, ring.forward);
        // The last column lies on the first but has the wrap of a full turn; sharing the points
        // would run the texture backwards across the seam.
        for (size_t column = 0; column <= columns; ++column) {
            // The first column lies on an edge of a flat tube, which keeps its full width.
            const float angle = glm::two_pi<float>() * Share(column, columns);
            const Vec3 across = side * std::cos(angle);
            const Vec3 above = ring.up * std::sin(angle);
            // Flattening scales the height of the points, so the normal is scaled across instead,
            // which keeps it square to the ellipse.
            const Vec3 normal = Unit(across * tube.flat + above) * ring.normal.x + ring.forward * ring.normal.y;
            patch.points.push_back({ring.centre + (across + above * tube.flat) * ring.radius, Unit(normal),
                                    Vec2(angle * widest, -ring.distance), ring.along});
        }
    }
    patch.JoinGrid(0, columns + 1);
    patch.open = tube.caps == Tube::Caps::None;
    return patch;
}

}  // namespace engine
