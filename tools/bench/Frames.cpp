// What a frame costs in the last customer's room and in the minigames, with and without drawing.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string>

#include "bench/Parts.h"
#include "bench/Run.h"
#include "engine/base/Strings.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/core/GameManager.h"
#include "platform/services/AnalyticsLog.h"

namespace bench {
namespace {

constexpr double StepLimit = 100;  // microseconds
// 36,000 frames, which is ten minutes at 60 a second.
constexpr int SteppedFrames = 10 * 60 * 60;
constexpr double SecondsInEachView = 10;
constexpr int RoundsOfRooms = 4;

// A walk goes each way once, briefly, and draws only one frame in a few.
constexpr int WalkedFrames = 60;
constexpr double SecondsInEachWalkedView = 1;
constexpr int WalkDrawsEvery = 6;

// Turns the benchmark library's results into table rows. The time it reports is per iteration and
// in the unit given at registration, so it can be held against StepLimit only while MeasureSteps
// registers in microseconds.
class StepReporter : public benchmark::BenchmarkReporter {
public:
    explicit StepReporter(Table& table) : _table(table) {}

    // False would make the library run no benchmark at all.
    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            _table.Add("Frame without drawing, mean: " + run.run_name.function_name, run.GetAdjustedRealTime(),
                       StepLimit, "µs");
    }

private:
    Table& _table;
};

// Only the loop over the state is timed, so loading and reaching the main screen cost nothing
// here. With the card held down, the time includes KeepCardBuying.
void StepRoom(benchmark::State& state, const std::string& saves, Save save) {
    Run run(saves, save);
    run.ReachMainScreen();
    if (save == Save::LastTask) run.HoldCard();
    for ([[maybe_unused]] auto frame : state) {
        if (save == Save::LastTask) run.KeepCardBuying();
        run.Driver().Frame();
    }
}

// A run in which every frame is drawn, or on a walk one in a few.
class Views {
public:
    Views(const Settings& settings, Table& table, Save save)
        : run(settings.saves, save),
          seconds(settings.walk ? SecondsInEachWalkedView : SecondsInEachView),
          _settings(settings),
          _table(table) {
        // The listener gathers frames from here on, also those on the way to the main screen;
        // Measure throws away what came before its view.
        run.Draw(settings.walk ? WalkDrawsEvery : 1, [this](double milliseconds) {
            if (!Run::IsLoading()) _frames.push_back(milliseconds);
        });
        run.ReachMainScreen();
    }

    // Plays one view and makes a row from the frames drawn meanwhile. When the play throws, a
    // normal run fails with the view's name added, while a walk notes the view as missing and goes
    // back to the main screen for the next one.
    void Measure(const std::string& name, const engine::Action& play) {
        if (!engine::Contains(name, _settings.view)) return;
        _frames.clear();
        try {
            play();
        } catch (const std::runtime_error& error) {
            const std::string view = fmt::format("the view \"{}\"", name);
            if (!_settings.walk) throw std::runtime_error(fmt::format("{} was not reached: {}", view, error.what()));
            // A walk goes on, so that it names every view that is closed, not only the first.
            _table.AddMissing(view, error.what());
            run.ReachMainScreen();
            return;
        }
        _table.AddFrames(name, _frames);
        // The picture comes after the row, so taking it does not count in the view's frame times.
        if (!_settings.shots.empty()) run.Driver().Shot(fmt::format("{}/{}.png", _settings.shots, name));
    }

    Run run;
    const double seconds;  // in each view

private:
    const Settings& _settings;
    Table& _table;
    std::vector<double> _frames;
};

// The finger is never lifted, so the run is of no use for other views afterwards. Money and levels
// are topped up before each frame.
void HoldCard(Run& run, double seconds) {
    run.HoldCard();
    for (const double end = run.Driver().Now() + seconds; run.Driver().Now() < end; run.Driver().Frame())
        run.KeepCardBuying();
}

void Visit(Run& run, const std::string& room, double seconds) {
    // Tap compares the end of the path, and the slash makes it match the whole last name, not just
    // the tail of a longer one.
    run.Tap("/" + room + "Button", seconds);
}

// Four rounds of four rooms at 0.6 s each come to 9.6 s, close to the time in the other views.
// Waiting for a button to come within reach adds to that.
void SwitchRooms(Run& run, int rounds) {
    for (int round = 0; round < rounds; ++round)
        for (const char* room : {"Makeup", "Dressup", "Home", "Main"}) Visit(run, room, 0.6);
}

// Counts the events of one name while it lives.
class EventCount {
public:
    // Takes the log's single onEvent, so a second count on the same log would silence the first.
    // The callback holds this object's address, which is why it cannot be copied and why the
    // destructor clears the callback.
    EventCount(platform::AnalyticsLog& log, std::string name) : _log(log), _name(std::move(name)) {
        _log.onEvent = [this](std::string_view event, const engine::AnalyticsParameters& /*parameters*/) {
            _count += static_cast<int>(event == _name);
        };
    }
    EventCount(const EventCount&) = delete;
    EventCount& operator=(const EventCount&) = delete;
    ~EventCount() { _log.onEvent = nullptr; }

    int Count() const { return _count; }

private:
    platform::AnalyticsLog& _log;
    std::string _name;
    int _count = 0;
};

// By a forced invitation, through its mail, and on to its reward.
void PlayMinigame(Run& run, int index) {
    // The name of the event is read after this call, from the manager that has been told which
    // minigame to show. Counting starts before the mail is opened, so no claim is missed.
    game::Hub().ShowMinigames(index);
    const EventCount claims(run.Driver().Device().analytics,
                            game::Hub().GameMiniManager().GetMinigameName() + "_claim_total");
    run.Tap("/MailButton", 1);
    run.Tap("/Accept", 1);
    run.PlayUntil([] { return !game::Hub().GameMiniManager().IsUnderWay(); });
    // None means that the play ended without its reward, and more than one that it was paid again.
    // Either way Measure catches the error.
    if (claims.Count() != 1)
        throw std::runtime_error(fmt::format("its reward was claimed {} times, not once", claims.Count()));
    // The next view starts from here. The frames on the way back still count for this one.
    run.ReachMainScreen();
}

}  // namespace

void MeasureSteps(const Settings& settings, Table& table) {
    // Registering runs nothing yet. The fixed number of iterations keeps the library from choosing
    // its own, so each save plays the same stretch of the game.
    for (const Save save : {Save::Finished, Save::LastTask})
        benchmark::RegisterBenchmark(save == Save::Finished ? "finished room" : "card held down", StepRoom,
                                     settings.saves, save)
            ->Iterations(settings.walk ? WalkedFrames : SteppedFrames)
            ->Unit(benchmark::kMicrosecond);
    StepReporter reporter(table);
    // The library takes "all" to mean every registered benchmark.
    benchmark::RunSpecifiedBenchmarks(&reporter, "all");
}

void MeasureDrawnFrames(const Settings& settings, Table& table) {
    {
        // A block of its own ends this run, with its finger still down, before the next run
        // starts.
        Views views(settings, table, Save::LastTask);
        views.Measure("card held down", [&] { HoldCard(views.run, views.seconds); });
    }
    Views views(settings, table, Save::Finished);
    for (const auto& [name, room] : {std::pair("makeup close-up", "Makeup"), std::pair("dressing corner", "Dressup"),
                                     std::pair("home", "Home"), std::pair("living room", "Main")})
        views.Measure(name, [&, room = room] { Visit(views.run, room, views.seconds); });
    views.Measure("gliding from room to room", [&] { SwitchRooms(views.run, settings.walk ? 1 : RoundsOfRooms); });
    views.Measure("conference", [&] { PlayMinigame(views.run, 0); });
    views.Measure("photo shoot", [&] { PlayMinigame(views.run, 1); });
}

}  // namespace bench
