/*
 * Sorts out the triangles of a mesh that cannot show, before they are drawn. Look tests each point
 * once and keeps its flags and its place on screen; PickSurface and PickOutline then judge
 * triangles from these corners alone. Look has to come first, and the mesh must stay alive and
 * unchanged until the picking is done, since only a pointer to it is kept.
 */
#include "platform/gl/TriangleSieve.h"

#include "platform/gl/ChangedArea.h"

namespace platform {
namespace {

using engine::Mesh;
using engine::Vec2;
using engine::Vec3;

// A triangle is dropped when all its corners share one of these.
enum Flag : unsigned {
    Left = 1,
    Right = 2,
    Below = 4,
    Above = 8,
    BehindCamera = 16,
    FacesCamera = 32,
    DeepBehind = 64
};
// Corners beyond different edges prove nothing, as the triangle may still cross the area; only a
// bit that all three share does.
constexpr unsigned OutOfSight = Left | Right | Below | Above | BehindCamera;

constexpr float ClearlyFacing = 0.15f;

}  // namespace

void TriangleSieve::Look(const Mesh& mesh, std::span<const Mesh::Point> points, const engine::Mat4& toView,
                         const engine::Mat4& projection, const engine::Box& area) {
    _mesh = &mesh;
    // A mirroring transform reverses the order of corners on screen, so the sign of the area test
    // has to turn with it.
    _winding = glm::determinant(toView) > 0 ? 1 : -1;
    _corners.resize(points.size());
    const engine::Mat4 toClip = projection * toView;
    // The camera's place in the mesh's own space, so that points and normals need no transform for
    // the facing test.
    const Vec3 eye = glm::inverse(toView)[3];
    const Vec2 low = area.min - ChangedArea::OutlineReach;
    const Vec2 high = area.max + ChangedArea::OutlineReach;
    for (size_t at = 0; at < points.size(); ++at) {
        const engine::Vec4 clip = toClip * engine::Vec4(points[at].position, 1);
        const float facing = glm::dot(points[at].normal, glm::normalize(eye - points[at].position));
        // The edges are multiplied by w instead of dividing the point by it, which keeps the
        // shared-side test valid for corners behind the camera too. The divided position means
        // nothing there.
        _corners[at] = {Vec2(clip) / clip.w, (clip.x < low.x * clip.w) * Left | (clip.x > high.x * clip.w) * Right |
                                                 (clip.y < low.y * clip.w) * Below |
                                                 (clip.y > high.y * clip.w) * Above | (clip.w <= 0) * BehindCamera |
                                                 (facing > ClearlyFacing) * FacesCamera |
                                                 (facing < -mesh.outlineDepths[at]) * DeepBehind};
    }
}

template <class Test>
void TriangleSieve::Pick(const Mesh::Batch& batch, std::vector<unsigned>& picked, Test shows) const {
    // Makes room for the whole batch, then writes each triangle at `count`, which moves on only if
    // it shows; the next one overwrites a rejected one. With two of three kept, 9 new indices
    // shrink to 6.
    size_t count = picked.size();
    picked.resize(count + batch.count);
    for (size_t at = batch.first; at < batch.first + batch.count; at += 3) {
        const unsigned* index = &_mesh->indices[at];
        std::copy_n(index, 3, &picked[count]);
        count += shows(_corners[index[0]], _corners[index[1]], _corners[index[2]]) ? 3 : 0;
    }
    picked.resize(count);
}

void TriangleSieve::PickSurface(const Mesh::Batch& batch, std::vector<unsigned>& picked) const {
    Pick(batch, picked, [&](const Corner& a, const Corner& b, const Corner& c) {
        if (a.flags & b.flags & c.flags & OutOfSight) return false;
        const Vec2 one = b.onScreen - a.onScreen;
        const Vec2 other = c.onScreen - a.onScreen;
        // The cross product is positive for corners in counterclockwise order: (0,0), (1,0), (0,1)
        // gives 1, and the reverse order -1. A triangle that reaches behind the camera is kept, as
        // its screen positions cannot be relied on.
        return (one.x * other.y - one.y * other.x) * _winding > 0 ||
               ((a.flags | b.flags | c.flags) & BehindCamera) != 0;
    });
}

void TriangleSieve::PickOutline(std::vector<unsigned>& picked) const {
    // Here the two facing flags count as well: an outline triangle goes if all its corners clearly
    // face the camera or all lie deep behind.
    Pick(_mesh->outline, picked,
         [](const Corner& a, const Corner& b, const Corner& c) { return (a.flags & b.flags & c.flags) == 0; });
}

}  // namespace platform
