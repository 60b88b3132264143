/*
 * Turns a few given points into a dense curve, either with one cubic for each chord or with
 * straight lines and rounded corners. Both ways read the points through Chords, which wraps around
 * on a closed curve and answers a zero vector beyond a free end. A zero way or tangent thus means
 * that there is nothing to be smooth with, and the handling of ends and of doubled points rests on
 * that.
 */
#include "engine/graphics/shapes/Spline.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The error of straight steps shrinks with the square of their number, hence the root: a bulge of
// 4.5 at a tolerance of 0.5 takes 3 steps. Above 144 times the tolerance the limit of 12 holds.
int Steps(float bulge, float tolerance) {
    return std::clamp(TruncateToInt(std::ceil(std::sqrt(bulge / tolerance))), 1, 12);
}

// The straight ways between a curve's points.
class Chords {
public:
    Chords(const std::vector<Vec4>& points, bool closed) : _points(points), _closed(closed) {}

    int Count() const { return Size() - (_closed ? 0 : 1); }
    Vec4 Point(int index) const { return _points[(index + Size()) % Size()]; }
    // Zero beyond the ends, as at a corner.
    Vec4 Way(int index) const {
        return _closed || (index >= 0 && index < Count()) ? Point(index + 1) - Point(index) : Vec4(0);
    }
    // At the point where that chord starts; zero where the curve need not be smooth.
    Vec4 Tangent(int index) const {
        const float before = glm::length(Way(index - 1));
        const float after = glm::length(Way(index));
        // A zero length means a free end or a point given twice. Otherwise a chord counts by one
        // over the root of its length: one of length 4 has half the say of one of length 1.
        if (before == 0 || after == 0) return Vec4(0);
        // The shorter chord has more say, which keeps a long one from bulging out of a tight bend.
        return Unit(Way(index - 1) / (before * std::sqrt(before)) + Way(index) / (after * std::sqrt(after)));
    }

private:
    int Size() const { return static_cast<int>(_points.size()); }

    const std::vector<Vec4>& _points;
    bool _closed;
};

// A free end bends as the other end of its chord does, so that three points make an arc.
Vec4 FreeTangent(Vec4 direction, Vec4 other) {
    // Mirrors the other tangent at the chord: with direction (1, 0), the tangent (0.6, 0.8) gives
    // (0.6, -0.8). With no tangent at either end the piece is straight.
    return other == Vec4(0) ? direction : 2 * std::abs(glm::dot(direction, other)) * direction - other;
}

void AddPiece(Curve& curve, const Chords& chords, int index, float tolerance) {
    const Vec4 way = chords.Way(index);
    const float length = glm::length(way);
    if (length == 0) return;
    const Vec4 direction = way / length;
    const Vec4 smoothStart = chords.Tangent(index);
    const Vec4 smoothEnd = chords.Tangent(index + 1);
    const Vec4 start = smoothStart != Vec4(0) ? smoothStart : FreeTangent(direction, smoothEnd);
    const Vec4 end = smoothEnd != Vec4(0) ? smoothEnd : FreeTangent(direction, smoothStart);

    const float bulge = length * (glm::distance(start, direction) + glm::distance(end, direction)) / 8;
    const int steps = Steps(bulge, tolerance);
    // These factors make the cubic pass through both points and leave them along `start` and
    // `end`, each scaled by the chord's length.
    const Vec4 square = 3.0f * way - (2.0f * start + end) * length;
    const Vec4 cube = (start + end) * length - 2.0f * way;
    // The piece before has already added this point, unless it is a corner: there it comes twice,
    // once with each tangent, which keeps the edge hard.
    for (int step = curve.empty() || smoothStart == Vec4(0) ? 0 : 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        curve.push_back({chords.Point(index) + ((cube * t + square) * t + start * length) * t,
                         Unit((3.0f * cube * t + 2.0f * square) * t + start * length, direction),
                         static_cast<float>(index) + t});
    }
}

void AddCorner(Curve& curve, const Chords& chords, int index, float radius, float tolerance) {
    const Vec4 corner = chords.Point(index);
    const Vec4 in = Unit(chords.Way(index - 1));
    const Vec4 out = Unit(chords.Way(index));
    const auto along = static_cast<float>(index);
    if (in == Vec4(0) || out == Vec4(0)) {
        // Just one side has a direction here, so the sum is that direction. A point given twice
        // comes by once for each side and stays a sharp corner.
        if (in != out) curve.push_back({corner, in + out, along});
        return;
    }
    // Half a chord at most, so that the corners at its two ends cannot overlap.
    const float reach = std::min({radius, glm::length(chords.Way(index - 1)) / 2, glm::length(chords.Way(index)) / 2});
    const int steps = Steps(reach * glm::distance(in, out) / 4, tolerance);
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        curve.push_back(
            {corner + (out * t * t - in * (1 - t) * (1 - t)) * reach, Unit(glm::mix(in, out, t), in), along});
    }
}

}  // namespace

Curve Spline(const std::vector<Vec4>& points, bool closed, float tolerance) {
    const Chords chords(points, closed);
    Curve curve;
    for (int index = 0; index < chords.Count(); ++index) AddPiece(curve, chords, index, tolerance);
    return curve;
}

Curve Polyline(const std::vector<Vec4>& points, bool closed, float cornerRadius, float tolerance) {
    const Chords chords(points, closed);
    Curve curve;
    for (int index = 0; index < static_cast<int>(points.size()); ++index)
        AddCorner(curve, chords, index, cornerRadius, tolerance);
    // The number goes on to the count of points instead of back to 0, so that `along` keeps rising
    // over the last chord.
    if (closed && !curve.empty())
        curve.push_back({curve.front().point, curve.front().tangent, static_cast<float>(points.size())});
    return curve;
}

// A chord of a circle cut into n parts strays by about radius * pi² / (2n²), solved here for n.
// Radius 1 at tolerance 0.005 gives 31.4, which becomes 32; the result lies between 6 and 48.
int CircleSegments(float radius, float tolerance) {
    const float segments = glm::pi<float>() * std::sqrt(std::abs(radius) / (2 * tolerance));
    return 2 * std::clamp(TruncateToInt(segments / 2 + 0.5f), 3, 24);
}

}  // namespace engine
