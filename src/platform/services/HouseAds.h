/*
 * Keeps a unit for each ad format, at most one open screen and the queue of notices between them.
 * Loading makes a unit ready, showing uses that up and opens the screen, and polling drives both
 * the countdown and the notices.
 */
#pragma once

#include <array>

#include "engine/device/AdMediation.h"
#include "engine/device/Clock.h"
#include "platform/services/Completions.h"

namespace platform {

// The game's own ads: a countdown over the whole screen, with every notice that an ad network would give.
class HouseAds : public engine::AdMediation {
public:
    explicit HouseAds(const engine::Clock& clock) : _clock(clock) {}

    void Start(const std::string& sdkKey, std::function<void()> initialised) override;
    void Subscribe(engine::AdFormat format, std::function<void(const engine::AdNotice&)> listener) override;
    void Load(engine::AdFormat format, const std::string& adUnitId) override;
    bool IsReady(engine::AdFormat format, const std::string& adUnitId) const override;
    void Show(engine::AdFormat format, const std::string& adUnitId) override;
    void ShowDebugger() override;

    const std::optional<engine::AdScreen>& Screen() const override { return _screen; }
    void ClickScreen() override;
    void CloseScreen() override;
    void Poll() override;

    // A network's bad days, for tests.
    bool failLoads = false;
    bool failDisplays = false;

private:
    struct Unit {
        std::string id;
        bool ready = false;
        // Showings since the start; loading anew does not reset it.
        int shown = 0;
        std::function<void(const engine::AdNotice&)> listener;
    };

    // The format's value is the index, so a third format would need a larger array.
    Unit& UnitOf(engine::AdFormat format) { return _units[static_cast<size_t>(format)]; }
    void Notify(engine::AdFormat format, engine::AdNotice::Kind kind);
    void CountDown(float seconds);

    const engine::Clock& _clock;
    std::array<Unit, 2> _units;
    // Empty when nothing covers the game.
    std::optional<engine::AdScreen> _screen;
    // Set only while an ad is open, not for the debugger; this tells the two apart on a click or a
    // close.
    std::optional<engine::AdFormat> _showing;
    // Time of the last poll, from which the next one measures its step.
    double _polledAt = 0;
    Completions _notices;
};

}  // namespace platform
