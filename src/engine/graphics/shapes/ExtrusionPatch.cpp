/*
 * Turns a flat outline into a solid with slightly bevelled rims. Outline cleans the points and
 * fixes their direction, on which both the outward push in Tessellate and the corner test in
 * Triangulate depend. Tessellate stacks four copies of it along z, lets JoinGrid make the walls
 * between them, and closes both ends with the one triangulation of the outline. Bend comes last,
 * since it splits and moves finished triangles.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

#include "engine/graphics/shapes/Patch.h"
#include "engine/graphics/shapes/Spline.h"

namespace engine {
namespace {

// Twice the signed area of a triangle, positive when a, b, c run anticlockwise: (0,0), (1,0),
// (0,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Anticlockwise, and no point twice.
std::vector<Vec2> Outline(const Extrusion& extrusion, float tolerance) {
    std::vector<Vec2> outline = extrusion.outline;
    if (extrusion.smooth) {
        std::vector<Vec4> points;
        points.reserve(outline.size());
        for (const Vec2 point : outline) points.emplace_back(point, 0, 0);
        outline.clear();
        for (const CurvePoint& on : Spline(points, true, tolerance / 2)) outline.emplace_back(on.point);
    }
    auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    // std::unique compares neighbours alone, so the last point is checked against the first
    // separately. An outline whose points all coincide shrinks to one, and Tessellate then answers
    // an empty patch.
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();
    // A fan from the first point. Where the outline is concave, some triangles count negative and
    // cancel what lies outside, so the sign holds for the whole.
    float area = 0;
    for (size_t at = 2; at < outline.size(); ++at) area += Turn(outline[0], outline[at - 1], outline[at]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

// Cuts off corners that hold no other point, the shortest cut first.
std::vector<unsigned> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<unsigned> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<unsigned> indices;
    // Each round drops one point, so the loop ends even when no corner qualifies: `best` is then
    // still 0 and that corner goes. An outline of n points gives n - 2 triangles.
    while (left.size() >= 3) {
        auto corner = [&](size_t at) { return left[at % left.size()]; };
        size_t best = 0;
        float shortest = std::numeric_limits<float>::max();
        for (size_t at = 0; at < left.size(); ++at) {
            const Vec2 a = outline[corner(at)], b = outline[corner(at + 1)], c = outline[corner(at + 2)];
            auto inside = [&](unsigned other) {
                const Vec2 p = outline[other];
                // Compared by place, not by index, so a second point on top of a corner does not
                // block the cut. A point on an edge does.
                return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
            };
            // Flat and inward corners have no positive turn. The search through all points comes
            // last because it costs the most.
            if (Turn(a, b, c) <= 0 || glm::distance(a, c) >= shortest || std::ranges::any_of(left, inside)) continue;
            shortest = glm::distance(a, c);
            best = at;
        }
        indices.insert(indices.end(), {corner(best), corner(best + 1), corner(best + 2)});
        std::erase(left, corner(best + 1));
    }
    return indices;
}

// Halves every edge that spans more than `width` along x, until there is none. Neighbours share the new points.
void SplitWide(Patch& patch, float width) {
    std::map<std::pair<unsigned, unsigned>, unsigned> middles;
    auto middle = [&](unsigned a, unsigned b) {
        // The sorted pair is the key, so both triangles at an edge find the same middle, whichever
        // way they run along it.
        const auto [entry, isNew] = middles.emplace(std::minmax(a, b), static_cast<unsigned>(patch.points.size()));
        const Patch::Point one = patch.points[a], other = patch.points[b];
        if (isNew)
            patch.points.push_back({(one.position + other.position) * 0.5f, Unit(one.normal + other.normal, one.normal),
                                    (one.wrap + other.wrap) * 0.5f});
        return entry->second;
    };
    // A triangle that was split is looked at again before moving on. Its other half joins the end
    // of the list, which the loop reaches later.
    for (size_t at = 0; at < patch.indices.size();) {
        auto corner = [&](size_t which) -> unsigned& { return patch.indices[at + which % 3]; };
        auto span = [&](size_t edge) {
            return std::abs(patch.points[corner(edge)].position.x - patch.points[corner(edge + 1)].position.x);
        };
        const size_t widest =
            std::max({size_t{0}, size_t{1}, size_t{2}}, [&](size_t a, size_t b) { return span(a) < span(b); });
        if (span(widest) <= width) {
            at += 3;
            continue;
        }
        const unsigned split = middle(corner(widest), corner(widest + 1));
        // Corners (p, q, r) become (p, split, r) here and (split, q, r) at the end, which keeps
        // the winding of both.
        const unsigned end = std::exchange(corner(widest + 1), split);
        patch.indices.insert(patch.indices.end(), {split, end, corner(widest + 2)});
    }
}

// Rolls the patch round a vertical axis at z = -radius. Along z = 0 lengths are kept: with radius
// 1, x = pi/2 lands at x = 1, z = -1. A negative radius bends towards +z instead. It must not be
// 0.
void Bend(Patch& patch, float radius, float tolerance) {
    // A chord c strays from a circle of radius r by about c * c / (8 * r). Radius 0.5 and
    // tolerance 0.0013 allow strips of about 0.072.
    SplitWide(patch, std::max(0.01f, std::sqrt(8 * std::abs(radius) * tolerance)));
    for (Patch::Point& point : patch.points) {
        const Quat turn = glm::angleAxis(point.position.x / radius, Vec3(0, 1, 0));
        point.position = turn * Vec3(0, point.position.y, point.position.z + radius) - Vec3(0, 0, radius);
        point.normal = turn * point.normal;
    }
}

}  // namespace

Patch Tessellate(const Extrusion& extrusion, float tolerance) {
    const std::vector<Vec2> outline = Outline(extrusion, tolerance);
    const size_t count = outline.size();
    if (count < 3) return {};
    const float half = extrusion.depth / 2;
    // At most 0.6 of the half depth, so the two middle levels cannot cross: a depth of 0.02 gets
    // 0.006, a depth of 0.1 the full 0.01.
    const float bevel = std::min(half * 0.6f, 0.01f);

    Patch patch;
    for (const Vec2 level : {Vec2(0, half), Vec2(bevel, half - bevel), Vec2(bevel, bevel - half), Vec2(0, -half)}) {
        // The first point comes again at the end to close the wall, so a level holds count + 1
        // points.
        for (size_t at = 0; at <= count; ++at) {
            const Vec2 point = outline[at % count];
            const Vec2 way =
                Unit(Unit(point - outline[(at + count - 1) % count]) + Unit(outline[(at + 1) % count] - point));
            // To the right of the path, which is outside when it runs anticlockwise. At corner (1,
            // 0) of a unit square the way is (0.7, 0.7) and this gives (0.7, -0.7).
            const Vec2 out(way.y, -way.x);
            // The faces lean outwards a little, which gives them a soft, padded shading.
            const Vec3 normal = level.x > 0 ? Vec3(out, 0) : Vec3(out * 0.25f, glm::sign(level.y));
            patch.points.push_back({Vec3(point + out * level.x, level.y), Unit(normal, Vec3(0, 0, 1)), point});
        }
    }
    patch.JoinGrid(0, count + 1);
    // These indices fit the first level unchanged. The back reads them in reverse, to face the
    // other way, and shifted to the fourth level: by 15 for a square.
    const std::vector<unsigned> face = Triangulate(outline);
    patch.indices.insert(patch.indices.end(), face.begin(), face.end());
    for (auto index = face.rbegin(); index != face.rend(); ++index)
        patch.indices.push_back(*index + static_cast<unsigned>(3 * (count + 1)));
    if (extrusion.bend != 0) Bend(patch, extrusion.bend, tolerance);
    return patch;
}

}  // namespace engine
