#pragma once

#include "engine/graphics/VirtualCamera.h"

namespace engine {

// Glides the Camera on its object to the running virtual camera that was activated last among those of the
// highest priority, and keeps it there.
// When that one stops, the one before it takes over. The first view, and one that follows a destroyed one, is a cut.
class CameraDirector : public Component {
public:
    VirtualCamera* ActiveVirtualCamera() const;

private:
    void Activated() override;
    void AfterFrame() override;
    int StepOrder() const override { return 100; }  // after whatever moves the views

    Handle<VirtualCamera> _followed;
    Viewpoint _from;
    float _progress = 1;
};

}  // namespace engine
