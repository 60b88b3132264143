/*
 * Builds a world that a test moves on by hand, frame by frame, without waiting for real time.
 */
#pragma once

#include <cmath>
#include <filesystem>

#include "engine/scene/World.h"
#include "platform/Headless.h"
#include "platform/LocalDevice.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"

namespace test {

// An empty world on a simulated clock and a temporary data folder.
struct TestWorld {
    enum class Assets { Shipped, Own };  // Own starts with none; AddAsset makes them

    explicit TestWorld(Assets assets = Assets::Shipped, engine::Vec2 screenSize = {540, 960})
        : device({.dataFolder = folder.Path() + "/data",
                  .assetFolder = assets == Assets::Own ? folder.Path() + "/assets" : ""},
                 senses.clock),
          world(device.With(senses.system, senses.audio, senses.haptics), screenSize) {}

    engine::Object& AddRoot(std::string name) { return world.Scenes().Persistent().AddRoot(std::move(name)); }

    void AddAsset(const std::string& path, std::string_view bytes) const {
        // The device looks in this folder only if the world was made with Assets::Own.
        const std::filesystem::path file = folder.Path() + "/assets/" + path;
        std::filesystem::create_directories(file.parent_path());
        platform::ReplaceFile(file, bytes);
    }

    void Frame(double seconds = 1.0 / 60) {
        // The clock goes first, so that the step sees the new time.
        senses.clock.Advance(seconds);
        world.Step();
    }

    void Step(double seconds) {
        // Rounds to whole frames: 0.5 s makes 30, 0.01 s makes one and 0.005 s none.
        for (auto frames = std::lround(seconds * 60); frames > 0; --frames) Frame();
    }

    // The order matters: the device is built from the folder and the clock, the world from the
    // device.
    platform::TemporaryFolder folder;
    platform::Headless senses;
    platform::LocalDevice device;
    engine::World world;
};

}  // namespace test
