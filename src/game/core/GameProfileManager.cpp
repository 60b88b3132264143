/*
 * Measures the frame rate from single frames, sorts it into three profiles by two limits and turns
 * the profile into a resolution scale. Sampling goes on by itself, but the scale reaches the
 * display only when UpdateFpsProfile is called, which uses the latest sample.
 */
#include "game/core/GameProfileManager.h"

#include <algorithm>

#include "engine/device/Display.h"
#include "engine/device/System.h"
#include "engine/scene/World.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameManager.h"
#include "game/services/GameAnalyticsManager.h"

namespace game {
namespace {

constexpr double SampleInterval = 1;
constexpr int ReferenceDpi = 500;
constexpr int LowestDpi = 50;  // a configured one beyond these two would ask for a picture of no or of a huge size

}  // namespace

void GameProfileManager::FrameStep() {
    const engine::FrameTime& time = engine::Time();
    // Unscaled time keeps a slowed or paused game from passing for a slow phone, and a zero delta
    // must not reach the division below.
    if (time.unscaled <= _nextSampleTime || time.unscaledDelta <= 0) return;
    // One frame's length, not an average: 0.03 seconds gives 33.
    _fps = engine::TruncateToInt(1 / time.unscaledDelta);
    _nextSampleTime = time.unscaled + SampleInterval;
}

void GameProfileManager::RemoteConfigUpdate(bool /*isOnline*/) {
    const engine::Json config = Hub().GameConfigManager().GetValueJson("config_profile");
    // The present value is the fallback, so a missing key changes nothing.
    _lowFps = config["lowFPS"].Int(_lowFps);
    _mediumFps = config["medFPS"].Int(_mediumFps);
    _lowTargetDpi = config["lowTargetDPI"].Int(_lowTargetDpi);
    _mediumTargetDpi = config["medTargetDPI"].Int(_mediumTargetDpi);
}

GameProfileManager::PROFILE GameProfileManager::GetProfile() const {
    // By default 29 is LOW, 30 to 39 MEDIUM and 40 HIGH.
    if (_fps < _lowFps) return PROFILE::LOW;
    return _fps < _mediumFps ? PROFILE::MEDIUM : PROFILE::HIGH;
}

float GameProfileManager::GetScalingDPIFactor() const {
    if (GetProfile() == PROFILE::HIGH) return 1;
    const int dpi = GetProfile() == PROFILE::LOW ? _lowTargetDpi : _mediumTargetDpi;
    // A target of 300 gives 0.6; the limits keep the factor between 0.1 and 1.
    return static_cast<float>(std::clamp(dpi, LowestDpi, ReferenceDpi)) / ReferenceDpi;
}

void GameProfileManager::UpdateFpsProfile() {
    const engine::Device& device = engine::TheDevice();
    if (!device.system.Info().isAndroid) return;
    _scaleFactor = GetScalingDPIFactor();
    device.display.resolutionScale = _scaleFactor;
    Hub().GameAnalyticsManager().UpdateFpsProfile(_fps, static_cast<int>(GetProfile()), _scaleFactor,
                                                  device.display.graphicsDeviceName, device.system.Info().deviceModel);
}

}  // namespace game
