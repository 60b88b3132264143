#pragma once

#include <string>
#include <string_view>

#include "engine/device/Device.h"

namespace engine {

// How the device's language writes numbers.
struct NumberCulture {
    std::string decimalMark = ".";
    std::string groupSeparator = ",";
};

struct SystemInfo {
    std::string appVersion;
    std::string deviceModel;
    std::string contentUrl;  // base of the chapter downloads, ending in "/"; empty for no downloads
    NumberCulture culture;
    bool isEditor = false;  // a debug build
    bool isAndroid = false;
    bool touchSupported = false;
    int trackingStatus = 0;  // 0 not determined, 1 restricted, 2 denied, 3 authorised
};

class System : public Service {
public:
    virtual const SystemInfo& Info() const = 0;
    virtual bool InternetReachable() const = 0;
    virtual float GyroRateY() const = 0;  // radians a second; 0 without a gyroscope
    virtual void OpenLink(const std::string& url) = 0;
    virtual void Log(std::string_view line) = 0;  // the platform's log
};

}  // namespace engine
