// Measures the game against its limits of time and memory, and prints them as a Markdown table. Or walks every way that
// the measuring goes, once and quickly, to show that each is still open.

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include "app/Options.h"
#include "bench/Parts.h"
#include "bench/Process.h"
#include "bench/Saves.h"

namespace {

// The name is both the word accepted on the command line and the label of the part's process.
struct Part {
    const char* name;
    void (*measure)(const bench::Settings&, bench::Table&);
};

// MeasureAll walks this array and not the list of wanted names, so the rows keep this order:
// asking for "memory steps" still prints steps first.
constexpr std::array Parts{Part{"steps", bench::MeasureSteps},
                           Part{"frames", bench::MeasureDrawnFrames},
                           Part{"start", bench::MeasureStart},
                           Part{"play", bench::MeasurePlayThrough},
                           Part{"memory", bench::MeasureMemoryWithDrawing},
                           Part{"bare-memory", bench::MeasureMemoryWithoutDrawing},
                           Part{"background", bench::MeasureBackground}};

// Turns the body's answer into a status, 0 for true and 1 for false, so a limit that does not hold
// and an error can both end as a failed process.
std::unique_ptr<bench::Process> StartApart(const std::string& name, const std::function<bool()>& body) {
    return std::make_unique<bench::Process>(
        [&] { return app::ReportingErrors(("makeover-bench " + name).c_str(), [&] { return body() ? 0 : 1; }); });
}

// The temporary process lives until Succeeds has answered, so the caller goes on only then, and
// measured parts do not overlap.
bool RunApart(const std::string& name, const std::function<bool()>& body) {
    return StartApart(name, body)->Succeeds();
}

// The worst case: the software driver, with no shader left over from an earlier start.
void ChooseDrivers() {
    // The last argument says whether a value already in the environment is replaced. The driver
    // and the sound are forced, while a MESA_SHADER_CACHE_DISABLE set by the caller is kept.
    setenv("LIBGL_ALWAYS_SOFTWARE", "true", 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

bool MeasureAll(const bench::Settings& settings, const std::vector<std::string>& wanted) {
    bench::Table::PrintHead();
    bool allHold = true;
    for (const Part& part : Parts) {
        if (std::ranges::count(wanted, part.name) == 0) continue;
        // &= evaluates its right side whatever allHold is, so a part that fails does not keep the
        // later ones from being measured. With && in its place they would be skipped.
        allHold &= RunApart(part.name, [&] {
            bench::Table table;
            part.measure(settings, table);
            return table.AllHold();
        });
    }
    return allHold;
}

// Nothing is timed, so the parts go side by side.
bool WalkAll(const bench::Settings& settings, const std::vector<std::string>& wanted) {
    // Holds each process from its start until all have been asked, which is what lets them run at
    // the same time.
    std::vector<std::pair<const char*, std::unique_ptr<bench::Process>>> walks;
    for (const Part& part : Parts)
        if (std::ranges::count(wanted, part.name) != 0)
            walks.emplace_back(part.name, StartApart(part.name, [&] {
                                   bench::Table table(true);
                                   part.measure(settings, table);
                                   return table.AllHold();
                               }));
    // Asked in the order they were started. The loop goes on after a failure, so each part that
    // fell short is named.
    bool allReached = true;
    for (auto& [name, walk] : walks)
        if (!walk->Succeeds()) {
            fmt::print(stderr, "makeover-bench: the walk of {} did not reach its end\n", name);
            allReached = false;
        }
    return allReached;
}

// Takes the settings by value, because it fills in the folder of the saves before the parts read
// it.
bool Measure(bench::Settings settings, const std::vector<std::string>& wanted) {
    // Declared first, so the folder outlives each part that reads saves from it.
    const platform::TemporaryFolder scratch;
    if (settings.saves.empty()) settings.saves = scratch.Path();
    if (!settings.shots.empty()) std::filesystem::create_directories(settings.shots);
    // Must come before the first process is started, since a process takes its environment from
    // its parent at its start.
    ChooseDrivers();
    // The comma drops what MakeSaves returns and answers true, so only an error fails here. The
    // parts are then not run, as the saves could be lacking.
    if (!RunApart("saves", [&] { return bench::MakeSaves(settings.saves), true; })) return false;
    if (settings.walk) fmt::print("reached: the saves of the last task and of the finished game\n");
    return settings.walk ? WalkAll(settings, wanted) : MeasureAll(settings, wanted);
}

}  // namespace

int main(int argc, char** argv) {
    // Read before anything else in main. clock() counts processor time and not elapsed time:
    // 20,000 ticks at 1,000,000 a second give 0.02 s.
    const double secondsToReachMain = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    return app::ReportingErrors("makeover-bench", [&] {
        bench::Settings settings{.secondsToReachMain = secondsToReachMain};
        std::vector<std::string> wanted;
        wanted.reserve(Parts.size());
        for (const Part& part : Parts) wanted.emplace_back(part.name);

        CLI::App line("Measures the game against its limits, and fails when one does not hold");
        // The full list serves twice, as the names allowed and as the default when none is given.
        // The check keeps its own copy, so parsing can overwrite the list.
        line.add_option("parts", wanted, "Only these")->check(CLI::IsMember(wanted));
        auto* saves = line.add_option("--saves", settings.saves, "Keeps the played saves here, for the next time")
                          ->type_name("DIR");
        auto* walk = line.add_flag("--walk", settings.walk,
                                   "Goes each way of the parts once, with the least work and side by side, makes the "
                                   "saves anew, and fails when one is not reached; measures nothing")
                         ->excludes(saves);
        line.add_option("--shots", settings.shots, "Pictures of the views and of frames that took too long")
            ->type_name("DIR");
        line.add_option("--view", settings.view, "Of the drawn frames, only the views whose name contains this");
        line.add_option("--draw-every", settings.drawEvery, "Of the play-through's frames; 1 is slow")
            ->check(CLI::PositiveNumber)
            ->excludes(walk);
        // On a bad argument or --help this returns from the lambda with CLI11's exit code, before
        // anything is measured.
        CLI11_PARSE(line, argc, argv);
        return Measure(settings, wanted) ? 0 : 1;
    });
}
