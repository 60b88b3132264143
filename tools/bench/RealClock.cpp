// What needs the game's own loop on the real clock: its start, and its sleep in the background.

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/WindowedGame.h"
#include "bench/Meters.h"
#include "bench/Parts.h"
#include "bench/Process.h"
#include "bench/Run.h"
#include "engine/base/Strings.h"
#include "platform/files/Files.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr double StartLimit = 1000;    // milliseconds
constexpr double BackgroundLimit = 1;  // percent of a core

// Both timings of the start end at this moment, so that their difference leaves only the work.
bool TakesTap() {
    return !engine::Look::Take().controls.empty();
}

// On the simulated clock work takes no time, and only the waits are left.
double ScriptedSeconds(const Settings& settings, Save save) {
    Run run(settings.saves, save);
    run.Driver().StepUntil(TakesTap, 60);
    return engine::Time().unscaled;
}

// The save is copied before the watch starts and so is not counted. Loading the program happened
// before any watch could run, so its time is added.
double RealSeconds(const Settings& settings, Save save) {
    const CopyOfSave folder(settings.saves, save);
    const Stopwatch watch;
    app::WindowedGame game({.dataDir = folder.Path()});
    game.Run(TakesTap);
    return settings.secondsToReachMain + watch.Seconds();
}

// Looks every 50 ms for up to 10 s, and answers an empty string if no full line comes. The line
// break shows that the number is complete: a lone "1" could be the start of "12".
std::string WaitForLine(const std::string& file) {
    for (const Stopwatch watch; watch.Seconds() < 10; std::this_thread::sleep_for(50ms))
        if (const std::string text = platform::ReadFile(file).value_or(""); text.ends_with('\n'))
            return text.substr(0, text.size() - 1);
    return "";
}

// Divides by the time that really passed, since a sleep can last longer than asked. 0.05 s of work
// in 10 s gives 0.005; several busy threads can give more than 1.
double ShareOfCore(const Process& process, std::chrono::seconds span) {
    const double before = ProcessorSeconds(process.Id());
    const Stopwatch watch;
    std::this_thread::sleep_for(span);
    return (ProcessorSeconds(process.Id()) - before) / watch.Seconds();
}

}  // namespace

void MeasureStart(const Settings& settings, Table& table) {
    // SDL reads this when its video starts, so it must be set before the first game.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for (const Save save : {Save::NewGame, Save::Finished}) {
        const double real = RealSeconds(settings, save);
        const double scripted = ScriptedSeconds(settings, save);
        // With 3.4 s real and 2.5 s scripted the row shows 900 ms, which holds.
        table.Add(fmt::format("Start to the first tap, beyond {:.1f} s of scripted waits: {}", scripted,
                              save == Save::NewGame ? "new game" : "finished room"),
                  1000 * (real - scripted), StartLimit, "ms");
    }
}

void MeasureBackground(const Settings& settings, Table& table) {
    constexpr std::string_view What = "In the background, with a sound device open";
    const CopyOfSave folder(settings.saves, Save::Finished);
    const std::string numberFile = folder.Path() + "/display";
    // Xvfb chooses a free display and writes its number to the file. Being declared before the
    // game, the server outlives it.
    const Process server(fmt::format("Xvfb -displayfd 1 -screen 0 600x1000x24 >'{}' 2>/dev/null", numberFile));
    const std::string number = WaitForLine(numberFile);
    if (number.empty()) return table.AddMissing(What, "Xvfb does not start");

    // Child processes inherit the environment, so both variables must be set before the game and
    // xdotool start.
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // The game's program is expected in the same folder as this one.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("makeover");
    const Process game(fmt::format("'{}' --data-dir '{}'", program, folder.Path()));
    std::this_thread::sleep_for(6s);
    if (!Process("xdotool search --name Makeover windowunmap --sync").Succeeds())
        return table.AddMissing(What, "xdotool cannot hide the window");
    // Keeps the work of hiding the window out of the measured span.
    std::this_thread::sleep_for(1s);
    table.Add(What, 100 * ShareOfCore(game, settings.walk ? 1s : 10s), BackgroundLimit, "% of a core");
}

}  // namespace bench
