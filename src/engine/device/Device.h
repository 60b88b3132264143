#pragma once

namespace engine {

class AdMediation;
class AnalyticsService;
class AssetFiles;
class Audio;
class Clock;
class Display;
class Fonts;
class Haptics;
class Http;
class NotificationService;
class Preferences;
class Random;
class RemoteConfigService;
class ReviewService;
class SponsoredVideoService;
class Storage;
class System;

// Everything outside the program. Each interface has its header in this folder; src/platform makes them real.
struct Device {
    Clock& clock;
    Random& random;
    System& system;
    Display& display;
    AssetFiles& assets;
    Fonts& fonts;
    Storage& storage;
    Preferences& preferences;
    Http& http;
    Audio& audio;
    Haptics& haptics;
    RemoteConfigService& remoteConfig;
    AnalyticsService& analytics;
    AdMediation& ads;
    SponsoredVideoService& sponsoredVideo;
    ReviewService& review;
    NotificationService& notifications;
};

// The base of the device's interfaces.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    // Called at the start of each frame on the services that have completions to deliver.
    virtual void Poll() {}
};

}  // namespace engine
