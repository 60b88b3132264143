/*
 * Turns a profile round the y axis into a surface. Outside makes one ring from each point of the
 * smoothed profile, and AddInside, for a wall with thickness, leads the list over one rim, back
 * along the inside and over the other rim to its start. Tessellate then places each ring at the
 * same series of angles through Turned, so that JoinGrid can join them as a plain grid.
 */
#include <algorithm>
#include <cmath>

#include "engine/graphics/shapes/Patch.h"
#include "engine/graphics/shapes/Spline.h"

namespace engine {
namespace {

// One circle of the surface. x is the distance from the axis.
struct Ring {
    Vec2 point;
    Vec2 normal;
    Vec2 core;  // halfway through the thickness
    // Along the profile, signed by Sense. It becomes the second texture coordinate.
    float distance = 0;
    float pleatDepth = 0;
};

// +1 when the profile runs upwards on its outside.
float Sense(const std::vector<Vec2>& profile) {
    // Twice the area between profile and axis: a cylinder wall from (1, 0) to (1, 2) gives 4. A
    // flat disc has none, so the end farther out decides, and it faces up whichever way it is
    // drawn.
    float area = 0;
    for (size_t at = 1; at < profile.size(); ++at)
        area += (profile[at].x + profile[at - 1].x) * (profile[at].y - profile[at - 1].y);
    return (area != 0 ? area : profile.front().x - profile.back().x) >= 0 ? 1.0f : -1.0f;
}

std::vector<Ring> Outside(const Lathe& lathe, float tolerance) {
    std::vector<Vec4> points;
    for (const Vec2 point : lathe.profile) points.emplace_back(point, 0, 0);
    const Curve curve =
        lathe.cornerRadius ? Polyline(points, false, *lathe.cornerRadius, tolerance) : Spline(points, false, tolerance);
    const float sense = Sense(lathe.profile);
    std::vector<Ring> rings;
    for (const CurvePoint& on : curve) {
        // A spline may swing past the axis, where the surface would turn inside out.
        const Vec2 point(std::max(0.0f, on.point.x), on.point.y);
        const Vec2 normal = Vec2(on.tangent.y, -on.tangent.x) * sense;
        const float distance =
            rings.empty() ? 0 : rings.back().distance + glm::distance(rings.back().point, point) * sense;
        rings.push_back({point, normal, point - normal * lathe.thickness * 0.5f, distance,
                         glm::mix(lathe.pleatDepth.x, lathe.pleatDepth.y, on.along / curve.back().along)});
    }
    return rings;
}

// Makes the ring that closes a rim: half the thickness beyond the middle of the wall, facing away
// from the neighbouring ring.
Ring Hem(Ring ring, const Ring& neighbour, float thickness) {
    const Vec2 across(ring.normal.y, -ring.normal.x);
    ring.normal = glm::dot(across, ring.point - neighbour.point) >= 0 ? across : -across;
    ring.point = ring.core + ring.normal * thickness * 0.5f;
    return ring;
}

void AddInside(std::vector<Ring>& rings, float thickness) {
    // A copy, since `rings` grows while it is read. Ten rings become 23: the ten, a hem, ten
    // mirrored through the core, a hem and the first once more. At least two are needed.
    const std::vector<Ring> outside = rings;
    rings.push_back(Hem(outside.back(), outside[outside.size() - 2], thickness));
    for (auto ring = outside.rbegin(); ring != outside.rend(); ++ring)
        rings.push_back({2.0f * ring->core - ring->point, -ring->normal, ring->core, ring->distance, ring->pleatDepth});
    rings.push_back(Hem(outside[0], outside[1], thickness));
    rings.push_back(outside[0]);
}

// `edge` is -1 or 1 for the columns that close the two ends of an arc.
Patch::Point Turned(const Ring& ring, float angle, int pleats, float girth, float edge = 0) {
    // Angle 0 looks along +z, a quarter turn along +x. `round` points to where the angle grows.
    const Vec3 out(std::sin(angle), 0, std::cos(angle));
    const Vec3 round(out.z, 0, -out.x);
    const float wave = static_cast<float>(pleats) * angle;
    const Vec2 point = edge != 0 ? ring.core : ring.point;
    const Vec3 position = out * std::max(0.0f, point.x) * (1 + ring.pleatDepth * std::cos(wave)) + Vec3(0, point.y, 0);
    // Follows the slope of the wave: nothing on a crest or in a trough, most on the flanks between
    // them.
    const float lean = ring.pleatDepth * static_cast<float>(pleats) * std::sin(wave);
    const Vec3 normal = (out + round * lean) * ring.normal.x + Vec3(0, ring.normal.y, 0);
    return {position + round * edge * glm::distance(ring.point, ring.core), edge != 0 ? round * edge : Unit(normal),
            Vec2(angle * girth, ring.distance)};
}

}  // namespace

Patch Tessellate(const Lathe& lathe, float tolerance) {
    std::vector<Ring> rings = Outside(lathe, tolerance);
    if (rings.size() < 2) return {};
    if (lathe.thickness > 0) AddInside(rings, lathe.thickness);

    const float widest = std::ranges::max(lathe.profile, {}, [](Vec2 point) { return point.x; }).x;
    const float turns = std::min(1.0f, std::abs(lathe.arc.y - lathe.arc.x) / 360);
    // A full turn ignores the given start and puts its seam at the back, at -z.
    const Vec2 arc = turns < 1 ? glm::radians(lathe.arc) : Vec2(-1, 1) * glm::pi<float>();
    int around = std::max(8, CircleSegments(widest, tolerance));
    // A multiple of the pleats, so that each is sampled alike: 8 pleats with 30 segments get 6
    // each, 48 in all.
    if (lathe.pleats > 0) around = lathe.pleats * std::max(lathe.pleats > 12 ? 4 : 6, around / lathe.pleats);
    const size_t columns = std::max(2, TruncateToInt(std::ceil(static_cast<float>(around) * turns)));
    const bool closeEnds = turns < 1 && lathe.thickness > 0;
    // The closing columns must face away from the arc, so their signs swap when it runs backwards.
    const float way = arc.y > arc.x ? 1.0f : -1.0f;

    Patch patch;
    for (const Ring& ring : rings) {
        if (closeEnds) patch.points.push_back(Turned(ring, arc.x, lathe.pleats, widest, -way));
        for (size_t column = 0; column <= columns; ++column)
            patch.points.push_back(Turned(ring, glm::mix(arc.x, arc.y, Share(column, columns)), lathe.pleats, widest));
        if (closeEnds) patch.points.push_back(Turned(ring, arc.y, lathe.pleats, widest, way));
    }
    patch.JoinGrid(0, patch.points.size() / rings.size());
    patch.open = lathe.thickness <= 0 && (turns < 1 || lathe.profile.front().x > 0 || lathe.profile.back().x > 0);
    return patch;
}

}  // namespace engine
