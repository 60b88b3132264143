/*
 * Works out where a mesh's points are now, from a blend weight and from bones. BindBones has to
 * run in the rest pose: it stores the way from the owner's space into each bone's space. Take
 * multiplies that by the bone's present matrix, which gives the owner's own placement as long as
 * neither has moved. The result is either points in the mesh's space with a matrix to place them,
 * or points already in the world.
 */
#include "engine/graphics/shapes/Pose.h"

#include <algorithm>

#include "engine/graphics/shapes/Geometry.h"

namespace engine {
namespace {

// Not beyond the top node of a model: those are copied one by one.
Object* NearestNamed(Object& start, const std::string& name) {
    for (Object* around = &start; around->Parent(); around = around->Parent()) {
        if (around->Name() == name) return around;
        if (Object* found = around->FindBelow(name)) return found;
    }
    return nullptr;
}

Mesh::Point Moved(const Mat4& matrix, const Mesh::Point& point) {
    const glm::mat3 linear(matrix);
    return {linear * point.position + Vec3(matrix[3]), linear * point.normal};
}

Mesh::Point Between(const Mesh::Point& from, const Mesh::Point& to, float t) {
    return {glm::mix(from.position, to.position, t), glm::mix(from.normal, to.normal, t)};
}

}  // namespace

void Pose::Take(const MeshRenderer& renderer) {
    const Mesh& mesh = renderer.GetGeometry()->GetMesh();
    toWorld = renderer.Owner().WorldMatrix();
    bent.clear();
    // The weight counts up to 100: at 25 each point goes a quarter of the way to its squeezed
    // place.
    if (renderer.BlendWeight(0) > 0)
        for (size_t at = 0; at < mesh.squeezed.size(); ++at)
            bent.push_back(Between(mesh.points[at], mesh.squeezed[at], renderer.BlendWeight(0) / 100));
    if (mesh.skins.empty()) return;

    // Index 0 in a skin follows the owner itself, index 1 the first bone.
    std::vector<Mat4> matrices{toWorld};
    for (const auto& bone : renderer.bones)
        matrices.push_back(bone.object ? bone.object->WorldMatrix() * bone.bind : toWorld);
    if (mesh.rigidBone) {
        toWorld = matrices[*mesh.rigidBone];
        return;
    }
    if (bent.empty()) bent = mesh.points;
    for (size_t at = 0; at < bent.size(); ++at) {
        const Mesh::Skin& skin = mesh.skins[at];
        const Mesh::Point moved = Moved(matrices[skin.from], bent[at]);
        bent[at] = skin.blend > 0 ? Between(moved, Moved(matrices[skin.to], bent[at]), skin.blend) : moved;
    }
    // The points are in the world by now, so any other matrix would move them twice.
    toWorld = Mat4(1);
}

std::string BindBones(MeshRenderer& renderer) {
    for (const std::string& name : renderer.GetGeometry()->BoneNames()) {
        Object* bone = NearestNamed(renderer.Owner(), name);
        if (!bone) return name;
        renderer.bones.push_back({bone, glm::inverse(bone->WorldMatrix()) * renderer.Owner().WorldMatrix()});
    }
    return {};
}

}  // namespace engine
