#pragma once

#include <memory>

#include "drive/Driver.h"
#include "platform/files/TemporaryFolder.h"
#include "play/player/InterfaceWatch.h"
#include "play/player/Journal.h"

namespace player {

// A new game on a data folder of its own, which can be killed and started again. Each run is audited and watched.
class Phone {
public:
    Phone(drive::Options options, Journal& journal);

    void Restart(double secondsAway);  // a kill; whatever refers to the old driver is void
    void WriteFile(const std::string& name, std::string_view text) const;
    // The server's answer to each start is held back until Report, which gives it once in a run.
    void ServeConfig(std::string_view json) const { WriteFile(ConfigFile, json); }
    void Report() { _driver->Device().remoteConfig.holdAnswer = false; }

    drive::Driver& Driver() const { return *_driver; }
    const InterfaceWatch& Watch() const { return *_watch; }
    engine::Vec2 Size() const { return _options.size; }
    int Runs() const { return _runs; }

private:
    static constexpr const char* ConfigFile = "served-config.json";

    void Start();

    platform::TemporaryFolder _folder;
    drive::Options _options;
    Journal& _journal;
    std::unique_ptr<drive::Driver> _driver;
    InterfaceWatch* _watch = nullptr;
    int _runs = 0;
};

}  // namespace player
