/*
 * Rewrites one line of on-screen statistics whenever the refresh interval has passed, measured in
 * unscaled time.
 */
#include "game/services/FPSHandler.h"

#include <fmt/format.h>

#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameProfileManager.h"

namespace game {

void FPSHandler::FrameStep() {
    const engine::FrameTime& time = engine::Time();
    if (time.unscaled <= _timer) return;
    // The rate comes from the latest frame alone, not from an average: a delta of 0.03 s shows 33.
    m_fps->SetText(fmt::format("FPS: {} - {} - {}", engine::TruncateToInt(1 / time.unscaledDelta),
                               Hub().GameProfileManager().ScaleFactor(), Hub().GameMiniManager().GetInfo()));
    _timer = time.unscaled + m_hudRefreshRate;
}

}  // namespace game
