#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/device/Display.h"
#include "engine/device/Fonts.h"
#include "engine/device/Random.h"
#include "platform/files/AssetFolder.h"
#include "platform/files/DataFolder.h"
#include "platform/files/PreferencesFile.h"
#include "platform/net/CurlHttp.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/HouseAds.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/LocalStoreServices.h"
#include "platform/services/UrlRemoteConfig.h"

namespace platform {

struct DeviceSettings {
    std::string dataFolder;  // empty for the user's own
    std::string configUrl;
    std::uint64_t seed = 1;
    std::string assetFolder;  // empty for the app's own
};

// The part of the device that is the same with and without a window: files, fonts, the network and local services.
struct LocalDevice {
    LocalDevice(const DeviceSettings& settings, engine::Clock& deviceClock);  // throws std::runtime_error

    engine::Device With(engine::System& system, engine::Audio& audio, engine::Haptics& haptics);

    engine::Clock& clock;
    engine::Random random;
    engine::Display display;
    AssetFolder assets;
    std::unique_ptr<engine::Fonts> fonts;
    DataFolder storage;
    PreferencesFile preferences;
    CurlHttp http;
    UrlRemoteConfig remoteConfig;
    AnalyticsLog analytics;
    HouseAds ads;
    JsonLines requests;
    LocalSponsoredVideo sponsoredVideo;
    LocalReview review;
    LocalNotifications notifications;
};

}  // namespace platform
