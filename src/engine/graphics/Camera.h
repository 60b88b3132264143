#pragma once

#include "engine/graphics/Ray.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Viewpoint.h"
#include "engine/scene/Object.h"

namespace engine {

// Draws the 3D scene from its object, while it runs. A camera that does not run can still project points.
// Viewport positions go from (0, 0) at the bottom left to (1, 1); screen positions are pixels from the bottom left.
class Camera : public Component {
public:
    static Camera* Main();      // the running one with `isMain`
    static Camera* OnScreen();  // of the running ones without a target texture, the one activated last

    float FieldOfView() const { return lens.fieldOfView; }
    void SetFieldOfView(float degrees) { lens.fieldOfView = degrees; }
    const RenderTextureRef& TargetTexture() const { return _target; }
    void SetTargetTexture(RenderTextureRef target) { _target = std::move(target); }  // null: the screen

    Vec3 WorldToViewport(Vec3 point) const;  // z is the distance in front of the camera
    Vec3 WorldToScreen(Vec3 point) const;
    Vec2 ScreenToViewport(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    Viewpoint GetViewpoint() const;  // that of the virtual camera on the same object, if there is one
    Channel FindChannel(std::string_view property) override { return lens.FindChannel(property); }

    Lens lens;
    bool isMain = false;

private:
    void Activated() override;
    void Deactivated() override;
    Vec2 PixelSize() const;

    RenderTextureRef _target;
};

}  // namespace engine
