/*
 * Wires up the local services and joins them with the caller's system, audio and haptics into one
 * engine device.
 */
#include "platform/LocalDevice.h"

#include "platform/SdlFonts.h"

namespace platform {

// Members are built in their declared order, so storage, http and requests exist before the
// services that take them. The fonts search for the resource folder even when `assetFolder` is
// given, so a failed search throws either way.
LocalDevice::LocalDevice(const DeviceSettings& settings, engine::Clock& deviceClock)
    : clock(deviceClock),
      random(settings.seed),
      assets(settings.assetFolder.empty() ? FindResourceFolder() + "/assets" : settings.assetFolder),
      fonts(std::make_unique<SdlFonts>(FindResourceFolder() + "/fonts")),
      storage(settings.dataFolder),
      preferences(storage, clock),
      remoteConfig(settings.configUrl, http, storage),
      analytics(storage.PathOf("analytics.jsonl"), clock),
      ads(clock),
      requests(storage.PathOf("requests.jsonl")),
      sponsoredVideo(requests),
      review(requests),
      notifications(storage, requests) {}

engine::Device LocalDevice::With(engine::System& system, engine::Audio& audio, engine::Haptics& haptics) {
    return {clock, random,  system,       display,   assets, *fonts,         storage, preferences,  http,
            audio, haptics, remoteConfig, analytics, ads,    sponsoredVideo, review,  notifications};
}

}  // namespace platform
