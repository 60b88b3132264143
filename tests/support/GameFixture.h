#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"

namespace test {

// The real game on a temporary data folder. Seed the folder, then Start.
class GameFixture : public testing::Test {
protected:
    GameFixture() { options.dataDir = folder.Path(); }

    void WriteFile(const std::string& name, std::string_view text) { platform::ReplaceFile(PathOf(name), text); }
    std::string ReadFile(const std::string& name) const { return platform::ReadFile(PathOf(name)).value_or(""); }
    void SeedSave(std::string_view json) { WriteFile("game-save.json", json); }
    void SeedPreferences(std::string_view json) { WriteFile("preferences.json", json); }
    void SeedConfig(std::string_view json) {  // arrives with the online report
        WriteFile("served-config.json", json);
        options.configUrl = "file://" + PathOf("served-config.json");
    }

    // Kills the run before, if any, and plays until the room is loaded and its overlay gone.
    void Start(double secondsAway = 0) {
        Launch(secondsAway);
        driver->Step(3);
    }
    void Launch(double secondsAway = 0) {  // stops before the first frame
        if (driver) options.now = driver->Now();
        options.now += secondsAway;
        driver.reset();
        driver = std::make_unique<drive::Driver>(options);
    }
    void Step(double seconds) { driver->Step(seconds); }

    // The topmost control that a finger can reach and whose path ends so.
    std::optional<engine::Look::Control> Control(const std::string& pathEnd) const {
        const auto controls = driver->Look().controls;
        const auto found = std::find_if(controls.rbegin(), controls.rend(), [&](const auto& control) {
            return ("/" + control.path).ends_with("/" + pathEnd);
        });
        return found == controls.rend() ? std::nullopt : std::optional(*found);
    }

    bool WaitFor(const std::string& pathEnd, double atMostSeconds = 5) {
        for (int tenths = 0; tenths < atMostSeconds * 10 && !Control(pathEnd); ++tenths) Step(0.1);
        return Control(pathEnd).has_value();
    }

    // Waits for the control, taps it, and lets the input guard of whatever opens run out.
    void Tap(const std::string& pathEnd, double thenSeconds = 0.8) {
        ASSERT_TRUE(WaitFor(pathEnd)) << "no finger can reach " << pathEnd << ", only:" << ReachablePaths();
        driver->Tap(Control(pathEnd)->at);
        Step(thenSeconds);
    }

    bool Sees(std::string_view text) const {
        return std::ranges::any_of(driver->Look().texts,
                                   [&](const auto& label) { return engine::Contains(label.text, text); });
    }

    // The parameters of each analytics event of that name so far, over all runs.
    std::vector<engine::Json> Events(std::string_view name) const {
        driver->Device().analytics.Flush();
        std::vector<engine::Json> events;
        for (const std::string& line : engine::Split(ReadFile("analytics.jsonl"), '\n')) {
            const auto entry = engine::Json::Parse(line);
            if (entry["service"].Text() == "events" && entry["name"].Text() == name) events.push_back(entry["params"]);
        }
        return events;
    }

    platform::TemporaryFolder folder;
    drive::Options options;
    std::unique_ptr<drive::Driver> driver;

private:
    std::string PathOf(const std::string& name) const { return folder.Path() + "/" + name; }

    std::string ReachablePaths() const {
        std::string paths;
        for (const auto& control : driver->Look().controls) paths += "\n  " + control.path;
        return paths;
    }
};

}  // namespace test
