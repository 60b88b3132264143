#pragma once

#include "engine/scene/Component.h"

namespace game {

// Samples the frame rate once a second, so that a slow phone can be given a lower resolution.
class GameProfileManager : public engine::Component {
public:
    enum class PROFILE { LOW, MEDIUM, HIGH };

    void RemoteConfigUpdate(bool isOnline);
    int GetFps() const { return _fps; }
    PROFILE GetProfile() const;
    float GetScalingDPIFactor() const;
    void UpdateFpsProfile();  // applies and reports it; on Android only
    float ScaleFactor() const { return _scaleFactor; }

private:
    void FrameStep() override;

    double _nextSampleTime = 0;
    int _fps = 60;
    int _lowFps = 30;
    int _mediumFps = 40;
    int _lowTargetDpi = 300;
    int _mediumTargetDpi = 400;
    float _scaleFactor = 1;
};

}  // namespace game
