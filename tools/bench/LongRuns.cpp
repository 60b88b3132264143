// What shows only over hours of play: the rare long frame, and memory.

#include <fmt/core.h>

#include "bench/Meters.h"
#include "bench/Parts.h"
#include "bench/Run.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"

namespace bench {
namespace {

constexpr double LongestFrameLimit = 100;  // milliseconds
constexpr double DrawingMemoryLimit = 350;
constexpr double BareMemoryLimit = 80;
constexpr double GrowthLimit = 5;  // percent
constexpr double Hour = 3600;
constexpr player::Habits Eager{.takesOffers = true, .doublesRewards = true};

// Waiting for money shows nothing new, so it is cut short.
void PlayWholeGame(Run& run) {
    const auto finished = [] {
        game::GameState& state = game::Hub().GameState();
        if (!Run::IsLoading()) state.AddMoney(20 * state.TotalMoneyPerSecond());
        return Run::IsGameFinished();
    };
    run.PlayUntil(finished, Eager);
}

void MeasureMemory(Run& run, std::string_view how, double limit, Table& table) {
    const auto playHours = [&](double hours) {
        const double end = run.Driver().Now() + hours * Hour;
        run.PlayUntil([&] { return run.Driver().Now() >= end; }, Eager);
        return ResidentMegabytes();
    };
    PlayWholeGame(run);
    const double settled = playHours(1);
    const double last = playHours(7);
    table.Add(fmt::format("Peak memory {}: the whole game and eight more hours", how), PeakMegabytes(), limit, "MB");
    table.Add(fmt::format("Its growth from the first of those hours to the last ({:.0f} to {:.0f} MB)", settled, last),
              100 * (last / settled - 1), GrowthLimit, "%");
}

}  // namespace

void MeasurePlayThrough(const Settings& settings, Table& table) {
    Run run(settings.saves, Save::NewGame);
    double longest = 0;
    run.Draw(settings.drawEvery, [&](double milliseconds) {
        if (Run::IsLoading()) return;
        if (milliseconds > LongestFrameLimit && !settings.shots.empty())
            run.Driver().Shot(
                fmt::format("{}/frame {} took {:.0f} ms.png", settings.shots, engine::Time().frame, milliseconds));
        longest = std::max(longest, milliseconds);
    });
    PlayWholeGame(run);
    table.Add(fmt::format("Longest frame outside loading: the whole game, one frame in {} drawn", settings.drawEvery),
              longest, LongestFrameLimit, "ms");
    table.Add("Peak memory in that play-through", PeakMegabytes(), DrawingMemoryLimit, "MB");
}

void MeasureMemoryWithDrawing(const Settings& settings, Table& table) {
    constexpr int DrawEvery = 5 * 60;
    Run run(settings.saves, Save::NewGame);
    run.Draw(DrawEvery);
    MeasureMemory(run, "with a frame drawn every 5 s", DrawingMemoryLimit, table);
}

void MeasureMemoryWithoutDrawing(const Settings& settings, Table& table) {
    Run run(settings.saves, Save::NewGame);
    MeasureMemory(run, "without drawing", BareMemoryLimit, table);
}

}  // namespace bench
