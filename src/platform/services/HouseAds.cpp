/*
 * Plays the part of an ad network: a unit is loaded, shown as a countdown screen and closed again.
 * Listeners are not called on the spot; their notices wait in a queue that Poll delivers in order,
 * after it has moved the countdown. What a listener causes in turn is heard at the next poll.
 */
#include "platform/services/HouseAds.h"

#include <fmt/core.h>

#include <algorithm>

namespace platform {

using engine::AdFormat;
using engine::AdNotice;
using engine::AdScreen;

namespace {

constexpr float RewardedSeconds = 5;
constexpr float InterstitialSeconds = 3;
constexpr double LongestWatchedStep = 0.5;  // a longer gap was spent in the background, not watching

}  // namespace

void HouseAds::Start(const std::string& /*sdkKey*/, std::function<void()> initialised) {
    _notices.Add(std::move(initialised));
}

void HouseAds::Subscribe(AdFormat format, std::function<void(const AdNotice&)> listener) {
    UnitOf(format).listener = std::move(listener);
}

void HouseAds::Load(AdFormat format, const std::string& adUnitId) {
    UnitOf(format).id = adUnitId;
    // Queued ahead of the Loaded notice, so that a listener hearing it finds the unit ready.
    if (!failLoads) _notices.Add([this, format] { UnitOf(format).ready = true; });
    Notify(format, failLoads ? AdNotice::Kind::LoadFailed : AdNotice::Kind::Loaded);
}

bool HouseAds::IsReady(AdFormat format, const std::string& adUnitId) const {
    const Unit& unit = _units[static_cast<size_t>(format)];
    // Any open screen, the debugger too, holds back both formats.
    return unit.ready && unit.id == adUnitId && !_screen;
}

void HouseAds::Show(AdFormat format, const std::string& adUnitId) {
    const bool displays = IsReady(format, adUnitId) && !failDisplays;
    // Each attempt uses up the loaded ad, even a failed one; the unit must be loaded again before
    // the next.
    UnitOf(format).ready = false;
    if (!displays) return Notify(format, AdNotice::Kind::DisplayFailed);

    const bool rewarded = format == AdFormat::Rewarded;
    const float seconds = rewarded ? RewardedSeconds : InterstitialSeconds;
    // The last value numbers the ads across both formats. It is taken before the count below goes
    // up, so the first ad is 0 and the second 1.
    _screen = {rewarded ? AdScreen::Kind::Rewarded : AdScreen::Kind::Interstitial, seconds, seconds,
               _units[0].shown + _units[1].shown};
    _showing = format;
    ++UnitOf(format).shown;
    Notify(format, AdNotice::Kind::Displayed);
    Notify(format, AdNotice::Kind::RevenuePaid);
}

void HouseAds::ShowDebugger() {
    if (_screen) return;
    _screen = {.kind = AdScreen::Kind::Debugger, .report = "Network: house"};
    for (const Unit& unit : _units)
        _screen->report += fmt::format("\n{}: {}, {} shown", unit.id, unit.ready ? "ready" : "not loaded", unit.shown);
}

void HouseAds::ClickScreen() {
    // The debugger sets no format, so clicks on it and its closing send no notice.
    if (_showing) Notify(*_showing, AdNotice::Kind::Clicked);
}

void HouseAds::CloseScreen() {
    if (_showing) Notify(*_showing, AdNotice::Kind::Hidden);
    _showing.reset();
    _screen.reset();
}

void HouseAds::Poll() {
    const double now = _clock.RealSeconds();
    // Polls at 10 s and 70 s take 0.5 s off the countdown, not 60.
    CountDown(static_cast<float>(std::min(now - std::exchange(_polledAt, now), LongestWatchedStep)));
    _notices.Deliver();
}

void HouseAds::CountDown(float seconds) {
    if (!_screen || _screen->secondsLeft <= 0) return;
    _screen->secondsLeft = std::max(0.0f, _screen->secondsLeft - seconds);
    // The clamp above makes the comparison with 0 exact, and the early return on later polls keeps
    // the reward to one per showing. Closing the ad sooner gives none.
    if (_screen->secondsLeft == 0 && _showing == AdFormat::Rewarded)
        Notify(AdFormat::Rewarded, AdNotice::Kind::RewardReceived);
}

void HouseAds::Notify(AdFormat format, AdNotice::Kind kind) {
    _notices.Add([this, format, kind] {
        // Looked up on delivery, so the notice goes to the listener subscribed by then and carries
        // the unit's id of that moment.
        const Unit& unit = UnitOf(format);
        if (unit.listener) unit.listener({kind, format, unit.id, 0, "house", "default"});
    });
}

}  // namespace platform
