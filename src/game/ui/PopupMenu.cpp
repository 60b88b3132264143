/*
 * Runs a popup's input guard and its countdown to an automatic back press. Activation and
 * deactivation refill the guard, and FrameStep drains it by each frame's time. The countdown is a
 * routine that watches one pause flag shared by the popups, and deactivation stops it.
 */
#include "game/ui/PopupMenu.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/Currency.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/MenuManager.h"

namespace game {

namespace {

constexpr std::string_view Tip = "Tap to Continue";

struct Countdowns {
    bool allowed = true;
};

std::string TipWith(float seconds) {
    return fmt::format("{} ({})", Tip, engine::Currency::WholeFormat(seconds));
}

}  // namespace

bool PopupMenu::AllowCountDown() {
    return engine::RunState<Countdowns>().allowed;
}

void PopupMenu::SetAllowCountDown(bool allow) {
    engine::RunState<Countdowns>().allowed = allow;
}

void PopupMenu::Deactivated() {
    ForgetHide();
    ResetTime();
    StopCountDownHide();
}

void PopupMenu::FrameStep() {
    _timeRemaining -= engine::Time().delta;
}

void PopupMenu::PlayCountDownHide() {
    if (!m_tipsTxt) return;
    if (!Hub().MenuManager().EnableCountdownPopupHide()) {
        m_tipsTxt->SetText(Tip);
        return;
    }
    StopCountDownHide();
    _autoHideRoutine = StartRoutine(CountDown());
}

engine::Routine PopupMenu::CountDown() {
    double start = engine::Time().game;
    const float length = Hub().MenuManager().PopupHideDelayTime();
    std::optional<double> pausedAt;
    std::optional<float> shown;
    while (true) {
        co_await engine::NextFrame();
        const double now = engine::Time().game;
        if (!AllowCountDown()) {
            if (!pausedAt) pausedAt = now;
            continue;
        }
        // Moves the start ahead by the length of the pause: paused from 12 to 15, a start of 10
        // becomes 13. Without a pause it adds nothing.
        start += now - pausedAt.value_or(now);
        pausedAt.reset();

        const auto elapsed = static_cast<float>(now - start);
        if (elapsed >= length) break;
        // With a length of 5 the text holds 5 until 1.5 seconds have passed, then steps down to 1
        // for the last half second.
        const float seconds = std::round(std::min(length - elapsed + 1, length));
        if (seconds != shown) m_tipsTxt->SetText(TipWith(seconds));
        shown = seconds;
    }
    m_tipsTxt->SetText(TipWith(0));
    // Leaves the zero up for a frame before going back.
    co_await engine::NextFrame();
    OnBack();
}

}  // namespace game
