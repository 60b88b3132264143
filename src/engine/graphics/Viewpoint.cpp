/*
 * Turns a position, rotation and lens into view and projection matrices. HalfExtent fixes the size
 * of the visible window, and ProjectionMatrix scales it to the near plane and slides it for the
 * shift. AimAt replaces the whole rotation, leaving no roll.
 */
#include "engine/graphics/Viewpoint.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Channel Lens::FindChannel(std::string_view property) {
    float* field = property == "fieldOfView" ? &fieldOfView : property == "shift" ? &shift : nullptr;
    if (!field) return {};
    return {[field] { return Vec4(*field); }, [field](Vec4 value) { *field = value.x; }};
}

void Viewpoint::AimAt(Vec3 point) {
    const Vec3 way = point - position;
    const float pitch = std::atan2(way.y, std::hypot(way.x, way.z));
    // Straight up or down has no heading, and atan2 could give a half turn for the negated zeros.
    const float yaw = way.x == 0 && way.z == 0 ? 0 : std::atan2(-way.x, -way.z);
    rotation = Rotation(glm::degrees(Vec3(pitch, yaw, 0)));
}

Vec2 Viewpoint::HalfExtent(float aspect) const {
    constexpr float DesignAspect = 9.0f / 16;
    // Below 9:16 the height grows to keep the width: at aspect 0.45 the factor is 0.5625 / 0.45 =
    // 1.25.
    const float height = std::tan(glm::radians(lens.fieldOfView) / 2) * std::max(1.0f, DesignAspect / aspect);
    return {height * aspect, height};
}

Mat4 Viewpoint::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Mat4 Viewpoint::ProjectionMatrix(float aspect) const {
    const Vec2 half = HalfExtent(aspect) * NearPlane;
    // A shift of 0.1 lowers the window by 0.2 half-heights, a tenth of the picture.
    const float drop = 2 * lens.shift * half.y;
    return glm::frustum(-half.x, half.x, -half.y - drop, half.y - drop, NearPlane, FarPlane);
}

}  // namespace engine
