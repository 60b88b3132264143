#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/device/Device.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded };

struct AdNotice {
    enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, RewardReceived, RevenuePaid };
    Kind kind = Kind::Loaded;
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    double revenue = 0;  // this and the next two come with RevenuePaid
    std::string networkName;
    std::string placement;
};

// What the service has put over the whole screen. The ads are the game's own, so a scene draws them from this.
struct AdScreen {
    enum class Kind { Interstitial, Rewarded, Debugger };
    Kind kind = Kind::Interstitial;
    float seconds = 0;      // the length of the countdown
    float secondsLeft = 0;  // a rewarded ad has earned its reward at 0
    int serial = 0;         // counts the ads shown, so that they can take turns
    std::string report;     // the debugger's text
};

// Notices arrive at the start of a later frame, never within a call.
class AdMediation : public Service {
public:
    virtual void Start(const std::string& sdkKey, std::function<void()> initialised) = 0;
    virtual void Subscribe(AdFormat format, std::function<void(const AdNotice&)> listener) = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;
    virtual void ShowDebugger() = 0;

    // For whoever draws the screen. Game time stands still while there is one.
    virtual const std::optional<AdScreen>& Screen() const = 0;
    virtual void ClickScreen() = 0;
    virtual void CloseScreen() = 0;
};

}  // namespace engine
