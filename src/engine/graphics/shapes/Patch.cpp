/*
 * Makes balls, rounded boxes, flat sheets and blobs out of grids of points. Each Tessellate
 * appends its points row by row, with normals and texture places, and then has JoinGrid connect
 * them. JoinGrid runs up to the last point of the patch, so it has to be called as soon as a grid
 * is complete and before other points follow. It also settles the winding by the normals, which
 * must therefore point outwards.
 */
#include "engine/graphics/shapes/Patch.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/shapes/Spline.h"

namespace engine {
namespace {

constexpr float Pi = glm::pi<float>();

// Puts a point where the powers of its coordinates add up to 1. At `square` 0 the power is 2, a
// plain sphere; at 1 it is 11, nearly a box.
Patch::Point BallPoint(const Ball& ball, float latitude, float longitude) {
    // Pushing a sphere's points outwards, unlike the usual powers of sines, leaves the poles as smooth as the rest.
    const float power = 2 + 8 * ball.square * ball.square + ball.square;
    const Vec3 direction(std::cos(latitude) * std::sin(longitude), std::sin(latitude),
                         std::cos(latitude) * std::cos(longitude));
    const Vec3 raised = glm::pow(glm::abs(direction), Vec3(power));
    const Vec3 unit = direction / std::pow(raised.x + raised.y + raised.z, 1 / power);
    // The gradient of that sum, which is the normal before taper and size.
    const Vec3 slope = glm::sign(unit) * glm::pow(glm::abs(unit), Vec3(power - 1));

    // A taper of 0.3 leaves 0.7 of the width at the top and makes it 1.3 at the bottom. The limit
    // keeps points from crossing the axis.
    const float width = std::max(0.01f, 1 - ball.taper * unit.y);
    // The width changes with height, so the sideways slope adds to the upward one. Dividing by
    // `half` below then corrects the normal for uneven size.
    const Vec3 tapered(slope.x, slope.y * width + ball.taper * (slope.x * unit.x + slope.z * unit.z), slope.z);
    const Vec3 half = glm::max(ball.size * 0.5f, Vec3(1e-5f));
    return {unit * half * Vec3(width, 1, width), Unit(tapered / half, direction),
            Vec2(longitude * (half.x + half.z) / 2, latitude * half.y)};
}

// Where a face of a rounded box has its grid lines along one axis; the outermost are bent halfway round the edge.
std::vector<float> BoxLines(float half, float radius, size_t steps) {
    std::vector<float> lines(2 * steps + 2);
    for (size_t step = 0; step <= steps; ++step) {
        // The tangent gives equal angles on the rounding. Half 0.5, radius 0.1 and one step give
        // lines at -0.5, -0.4, 0.4 and 0.5.
        lines[steps + 1 + step] = half - radius + radius * std::tan(Pi / 4 * Share(step, steps));
        lines[steps - step] = -lines[steps + 1 + step];
    }
    return lines;
}

Patch Rings(Vec2 size, size_t segments, std::initializer_list<Vec2> radiusAndAlong) {
    Patch patch;
    for (const Vec2 ring : radiusAndAlong) {
        for (size_t step = 0; step <= segments; ++step) {
            // The remainder puts the last point of a ring exactly on the first.
            const float angle = 2 * Pi * Share(step % segments, segments);
            const Vec2 point = Vec2(std::cos(angle), std::sin(angle)) * size * 0.5f * ring.x;
            patch.points.push_back({Vec3(point, 0), {0, 0, 1}, point, ring.y});
        }
    }
    patch.JoinGrid(0, segments + 1);
    return patch;
}

}  // namespace

// `columns` counts the points of a row. With two rows of two it adds (0, 1, 3) and (0, 3, 2).
void Patch::JoinGrid(size_t first, size_t columns) {
    const size_t firstIndex = indices.size();
    float agreement = 0;
    auto add = [&](size_t a, size_t b, size_t c) {
        const Vec3 face = glm::cross(points[b].position - points[a].position, points[c].position - points[a].position);
        // A triangle without area stays where its normals differ: the outline, pushed along them, needs it.
        auto same = [&](size_t one, size_t other) {
            return glm::distance(points[one].position, points[other].position) < 1e-6f &&
                   glm::distance(points[one].normal, points[other].normal) < 1e-3f;
        };
        if (same(a, b) || same(b, c) || same(c, a)) return;
        // Sums over the grid how far triangles and normals agree. If they mostly disagree, the
        // grid's own triangles are reversed, so callers may lay out rows in either direction.
        agreement += glm::dot(face, points[a].normal + points[b].normal + points[c].normal);
        for (const size_t corner : {a, b, c}) indices.push_back(static_cast<unsigned>(corner));
    };
    for (size_t at = first; at + columns < points.size(); ++at) {
        // The last point of a row has no neighbour to its right; the next index already belongs to
        // another row.
        if ((at - first) % columns == columns - 1) continue;
        add(at, at + 1, at + columns + 1);
        add(at, at + columns + 1, at + columns);
    }
    if (agreement < 0) std::reverse(indices.begin() + static_cast<std::ptrdiff_t>(firstIndex), indices.end());
}

Patch Tessellate(const Ball& ball, float tolerance) {
    const float girth = std::max(ball.size.x, ball.size.z) / 2 * (1 + ball.square);
    const size_t columns = std::max(8, CircleSegments(girth, tolerance));
    // The cut is in shares of the height: 0.5 is the equator, and 0.75 gives asin(0.5), 30
    // degrees.
    const Vec2 latitudes = glm::asin(glm::clamp(ball.cut * 2.0f - 1.0f, -1.0f, 1.0f));
    const auto meridian = static_cast<float>(CircleSegments(std::max(girth, ball.size.y / 2), tolerance));
    // The part of a full circle that the latitudes cover: of 32 segments a whole ball gets 16
    // rows, an upper half 8.
    const size_t rows = std::max(4, TruncateToInt(meridian * (latitudes.y - latitudes.x) / (2 * Pi) + 0.5f));
    Patch patch;
    for (size_t row = 0; row <= rows; ++row)
        for (size_t column = 0; column <= columns; ++column)
            patch.points.push_back(BallPoint(ball, glm::mix(latitudes.x, latitudes.y, Share(row, rows)),
                                             Pi * (2 * Share(column, columns) - 1)));
    patch.JoinGrid(0, columns + 1);
    patch.open = ball.cut != Vec2(0, 1);
    return patch;
}

Patch Tessellate(const RoundedBox& box, float tolerance) {
    const Vec3 half = glm::max(box.size * 0.5f, Vec3(1e-4f));
    const float radius = std::min({std::max(box.round, 0.002f), half.x, half.y, half.z});
    // A face bends 45 degrees at each side, an eighth of a circle: 24 segments make 3 steps.
    const size_t steps = std::max(1, (CircleSegments(radius, tolerance) + 2) / 8);
    Patch patch;
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2;
        const int across = axis == 0 ? 2 : 0;
        const int up = axis == 1 ? 2 : 1;
        const size_t first = patch.points.size();
        for (const float v : BoxLines(half[up], radius, steps)) {
            for (const float u : BoxLines(half[across], radius, steps)) {
                Vec3 point;
                point[axis] = face % 2 ? half[axis] : -half[axis];
                point[across] = u;
                point[up] = v;
                // The nearest point of a box smaller by the radius. Over the flat middle it lies
                // straight below, so the normal follows the axis; near edges it fans out, and
                // neighbouring faces meet halfway.
                const Vec3 core = glm::clamp(point, radius - half, half - radius);
                const Vec3 normal = Unit(point - core);
                patch.points.push_back({core + normal * radius, normal, {u, v}});
            }
        }
        patch.JoinGrid(first, 2 * steps + 2);
    }
    return patch;
}

// The texture of a round sheet is centred on 0, that of a rectangle starts at its lower left
// corner.
Patch Tessellate(const Sheet& sheet, float tolerance) {
    if (sheet.round)
        return Rings(sheet.size, CircleSegments(std::max(sheet.size.x, sheet.size.y), tolerance), {{0, 0}, {1, 0}});
    Patch patch;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
        patch.points.push_back({Vec3((corner - 0.5f) * sheet.size, 0), {0, 0, 1}, corner * sheet.size});
    patch.JoinGrid(0, 2);
    return patch;
}

Patch Tessellate(const Blob& blob, float /*tolerance*/) {
    constexpr float Lift = 0.004f;
    // The second numbers become `along`, by which a colour fades outwards. The last ring reaches a
    // tenth beyond the given size.
    Patch patch = Rings(blob.size, 20, {{0, 0}, {0.62f, 0.15f}, {0.86f, 0.75f}, {1.1f, 1}});
    for (Patch::Point& point : patch.points) {
        // A quarter turn about x and not a mere swap of axes, so the triangles that Rings has
        // joined still face along the new normal.
        point.position = {point.position.x, Lift, -point.position.y};
        point.normal = {0, 1, 0};
    }
    return patch;
}

}  // namespace engine
