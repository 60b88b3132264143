/*
 * Works out an object's place in the world by combining local placements up the parent chain,
 * afresh on each call. The setters go the other way, through the inverse of the parent's matrix or
 * rotation.
 */
#include <cmath>

#include "engine/scene/Object.h"

namespace engine {

Mat4 Object::LocalMatrix() const {
    Mat4 matrix = glm::mat4_cast(rotation * turn);
    const Vec3 size = scale * stretch;
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= size[axis];
    matrix[3] = Vec4(position + move, 1);
    return matrix;
}

Mat4 Object::WorldMatrix() const {
    return Parent() ? Parent()->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Quat Object::WorldRotation() const {
    return (Parent() ? Parent()->WorldRotation() : NoRotation) * rotation * turn;
}

void Object::SetWorldPosition(Vec3 point) {
    position = Parent() ? Vec3(glm::inverse(Parent()->WorldMatrix()) * Vec4(point, 1)) : point;
}

void Object::FaceTowards(Vec3 worldPoint) {
    const Vec3 way = worldPoint - WorldPosition();
    const float pitch = -std::atan2(way.y, std::hypot(way.x, way.z));
    const Quat facing = Rotation(glm::degrees(Vec3(pitch, std::atan2(way.x, way.z), 0)));
    rotation = Parent() ? glm::inverse(Parent()->WorldRotation()) * facing : facing;
}

void Object::AimAt(Vec3 worldPoint) {
    // Faces the mirror image of the point: from z = 2, a target at z = 5 becomes -1, which leaves
    // -z towards 5.
    FaceTowards(2.0f * WorldPosition() - worldPoint);
}

}  // namespace engine
