/*
 * Provides the clock, system, audio and haptics for a run without a window. Calls land in public
 * fields that the caller can read or, like `gyroRateY`, set beforehand. `Headless` holds one of
 * each, with a simulated clock in place of real time.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/device/Audio.h"
#include "engine/device/Clock.h"
#include "engine/device/Haptics.h"
#include "engine/device/System.h"
#include "platform/BuildInfo.h"

// The senses of a run without a window. They do nothing but remember, for tools and tests to look at.
namespace platform {

// Numbers its music tracks upwards from 1. Playing the current clip again returns the same number;
// another clip, or the same one after a stop, gets the next.
class MuteAudio : public engine::Audio {
public:
    int PlayMusic(std::string_view clip, float /*volume*/, bool /*loop*/) override {
        if (music != clip) ++_track;
        music = clip;
        return _track;
    }
    void StopMusic(int track, float /*fadeOutSeconds*/) override {
        // An old number changes nothing: once tracks 1 and 2 have started, stopping 1 leaves the
        // music of 2.
        if (track == _track) music.clear();
    }
    void PauseMusic() override { musicPaused = true; }
    void ResumeMusic() override { musicPaused = false; }
    void PlayEffect(std::string_view clip, float /*volume*/) override { ++effects[std::string(clip)]; }

    std::string music;
    bool musicPaused = false;
    std::map<std::string, int> effects;  // how often each was played

private:
    int _track = 0;
};

class StillHaptics : public engine::Haptics {
public:
    void PlayPreset(engine::HapticType /*type*/) override { ++presets; }
    void PlayPattern(const std::vector<engine::HapticPulse>& /*pattern*/) override { ++patterns; }

    int presets = 0;
    int patterns = 0;
};

class PlainSystem : public engine::System {
public:
    const engine::SystemInfo& Info() const override { return info; }
    // The connection counts as up, whatever the machine's network does.
    bool InternetReachable() const override { return true; }
    float GyroRateY() const override { return gyroRateY; }
    void OpenLink(const std::string& url) override { links.push_back(url); }
    void Log(std::string_view line) override { log.emplace_back(line); }

    engine::SystemInfo info{
        .appVersion = std::string(AppVersion()), .deviceModel = "headless", .isEditor = IsDebugBuild()};
    float gyroRateY = 0;
    std::vector<std::string> links;
    std::vector<std::string> log;
};

struct Headless {
    engine::SimulatedClock clock;
    PlainSystem system;
    MuteAudio audio;
    StillHaptics haptics;
};

}  // namespace platform
