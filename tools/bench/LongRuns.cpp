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
constexpr double WalkedHour = 60;          // a walk cuts each hour after the game to a minute
constexpr int WalkedPlayDrawsEvery = 300;  // and draws the play-through's frames as seldom as the memory's
const player::Habits Eager{.takesOffers = true, .doublesRewards = true};

// Waiting for money shows nothing new, so it is cut short.
void PlayWholeGame(Run& run) {
    const auto finished = [] {
        game::GameState& state = game::Hub().GameState();
        if (!Run::IsLoading()) state.AddMoney(20 * state.TotalMoneyPerSecond());
        return Run::IsGameFinished();
    };
    run.PlayUntil(finished, Eager);
}

// The mean of what is resident, sampled each minute: the caches of the renderer hold more in one moment than in
// another, and a single sample would show that rather than a trend.
double MeanMegabytes(Run& run, double seconds) {
    const double end = run.Driver().Now() + seconds;
    double nextSample = run.Driver().Now();
    double sum = 0;
    int samples = 0;
    run.PlayUntil(
        [&] {
            const double now = run.Driver().Now();
            if (now >= nextSample) {
                sum += ResidentMegabytes();
                ++samples;
                nextSample = now + 60;
            }
            return now >= end;
        },
        Eager);
    return sum / std::max(samples, 1);
}

void MeasureMemory(const Settings& settings, Run& run, std::string_view how, double limit, Table& table) {
    const double hour = settings.walk ? WalkedHour : Hour;
    PlayWholeGame(run);
    const double first = MeanMegabytes(run, hour);
    MeanMegabytes(run, 6 * hour);
    const double last = MeanMegabytes(run, hour);
    table.Add(fmt::format("Peak memory {}: the whole game and eight more hours", how), PeakMegabytes(), limit, "MB");
    table.Add(fmt::format("Its growth from the first of those hours to the last, on average ({:.0f} to {:.0f} MB)",
                          first, last),
              100 * (last / first - 1), GrowthLimit, "%");
}

}  // namespace

void MeasurePlayThrough(const Settings& settings, Table& table) {
    const int drawEvery = settings.walk ? WalkedPlayDrawsEvery : settings.drawEvery;
    Run run(settings.saves, Save::NewGame);
    double longest = 0;
    run.Draw(drawEvery, [&](double milliseconds) {
        if (Run::IsLoading()) return;
        if (milliseconds > LongestFrameLimit && !settings.shots.empty())
            run.Driver().Shot(
                fmt::format("{}/frame {} took {:.0f} ms.png", settings.shots, engine::Time().frame, milliseconds));
        longest = std::max(longest, milliseconds);
    });
    PlayWholeGame(run);
    table.Add(fmt::format("Longest frame outside loading: the whole game, one frame in {} drawn", drawEvery), longest,
              LongestFrameLimit, "ms");
    table.Add("Peak memory in that play-through", PeakMegabytes(), DrawingMemoryLimit, "MB");
}

void MeasureMemoryWithDrawing(const Settings& settings, Table& table) {
    constexpr int DrawEvery = 5 * 60;
    Run run(settings.saves, Save::NewGame);
    run.Draw(DrawEvery);
    MeasureMemory(settings, run, "with a frame drawn every 5 s", DrawingMemoryLimit, table);
}

void MeasureMemoryWithoutDrawing(const Settings& settings, Table& table) {
    Run run(settings.saves, Save::NewGame);
    MeasureMemory(settings, run, "without drawing", BareMemoryLimit, table);
}

}  // namespace bench
