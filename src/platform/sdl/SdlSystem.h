/*
 * Holds a fixed description of the device and the one sensor that the game reads.
 */
#pragma once

#include <SDL_sensor.h>

#include "engine/device/System.h"

namespace platform {

engine::SystemInfo DescribeThisDevice();  // all but the content URL

class SdlSystem : public engine::System {
public:
    explicit SdlSystem(engine::SystemInfo info);
    ~SdlSystem() override;

    const engine::SystemInfo& Info() const override { return _info; }
    bool InternetReachable() const override;
    float GyroRateY() const override;
    void OpenLink(const std::string& url) override;
    void Log(std::string_view line) override;

private:
    engine::SystemInfo _info;
    // Owned and closed by the destructor; null when there is no gyroscope or the sensors could not
    // be started.
    SDL_Sensor* _gyroscope = nullptr;
};

}  // namespace platform
