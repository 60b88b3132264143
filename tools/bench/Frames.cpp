// What a frame costs in the last customer's room and in the minigames, with and without drawing.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/Parts.h"
#include "bench/Run.h"
#include "engine/base/Strings.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/core/GameManager.h"

namespace bench {
namespace {

constexpr double StepLimit = 100;  // microseconds
constexpr int SteppedFrames = 10 * 60 * 60;
constexpr double SecondsInEachView = 10;

class StepReporter : public benchmark::BenchmarkReporter {
public:
    explicit StepReporter(Table& table) : _table(table) {}

    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            _table.Add("Frame without drawing, mean: " + run.run_name.function_name, run.GetAdjustedRealTime(),
                       StepLimit, "µs");
    }

private:
    Table& _table;
};

void StepRoom(benchmark::State& state, const std::string& saves, Save save) {
    Run run(saves, save);
    run.ReachMainScreen();
    if (save == Save::LastTask) run.HoldCard();
    for ([[maybe_unused]] auto frame : state) {
        if (save == Save::LastTask) run.KeepCardBuying();
        run.Driver().Frame();
    }
}

// A run in which every frame is drawn.
class Views {
public:
    Views(const Settings& settings, Table& table, Save save)
        : run(settings.saves, save), _settings(settings), _table(table) {
        run.Draw(1, [this](double milliseconds) {
            if (!Run::IsLoading()) _frames.push_back(milliseconds);
        });
        run.ReachMainScreen();
    }

    void Measure(const std::string& name, const engine::Action& play) {
        if (!engine::Contains(name, _settings.view)) return;
        _frames.clear();
        play();
        _table.AddFrames(name, _frames);
        if (!_settings.shots.empty()) run.Driver().Shot(fmt::format("{}/{}.png", _settings.shots, name));
    }

    Run run;

private:
    const Settings& _settings;
    Table& _table;
    std::vector<double> _frames;
};

void HoldCard(Run& run) {
    run.HoldCard();
    for (const double end = run.Driver().Now() + SecondsInEachView; run.Driver().Now() < end; run.Driver().Frame())
        run.KeepCardBuying();
}

void Visit(Run& run, const std::string& room, double seconds) {
    run.Tap("/" + room + "Button", seconds);
}

void SwitchRooms(Run& run) {
    for (int round = 0; round < 4; ++round)
        for (const char* room : {"Makeup", "Dressup", "Home", "Main"}) Visit(run, room, 0.6);
}

void PlayMinigame(Run& run, int index) {
    game::Hub().ShowMinigames(index);
    run.Tap("/MailButton", 1);
    run.Tap("/Accept", 1);
    run.PlayUntil([] { return !game::Hub().GameMiniManager().IsUnderWay(); });
    run.ReachMainScreen();
}

}  // namespace

void MeasureSteps(const Settings& settings, Table& table) {
    for (const Save save : {Save::Finished, Save::LastTask})
        benchmark::RegisterBenchmark(save == Save::Finished ? "finished room" : "card held down", StepRoom,
                                     settings.saves, save)
            ->Iterations(SteppedFrames)
            ->Unit(benchmark::kMicrosecond);
    StepReporter reporter(table);
    benchmark::RunSpecifiedBenchmarks(&reporter, "all");
}

void MeasureDrawnFrames(const Settings& settings, Table& table) {
    {
        Views views(settings, table, Save::LastTask);
        views.Measure("card held down", [&] { HoldCard(views.run); });
    }
    Views views(settings, table, Save::Finished);
    for (const auto& [name, room] : {std::pair("makeup close-up", "Makeup"), std::pair("dressing corner", "Dressup"),
                                     std::pair("home", "Home"), std::pair("living room", "Main")})
        views.Measure(name, [&, room = room] { Visit(views.run, room, SecondsInEachView); });
    views.Measure("gliding from room to room", [&] { SwitchRooms(views.run); });
    views.Measure("conference", [&] { PlayMinigame(views.run, 0); });
    views.Measure("photo shoot", [&] { PlayMinigame(views.run, 1); });
}

}  // namespace bench
