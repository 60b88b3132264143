// Measures the game against its limits of time and memory, and prints them as a Markdown table.

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "app/Options.h"
#include "bench/Parts.h"
#include "bench/Process.h"
#include "bench/Saves.h"

namespace {

struct Part {
    const char* name;
    void (*measure)(const bench::Settings&, bench::Table&);
};

constexpr std::array Parts{Part{"steps", bench::MeasureSteps},
                           Part{"frames", bench::MeasureDrawnFrames},
                           Part{"start", bench::MeasureStart},
                           Part{"play", bench::MeasurePlayThrough},
                           Part{"memory", bench::MeasureMemoryWithDrawing},
                           Part{"bare-memory", bench::MeasureMemoryWithoutDrawing},
                           Part{"background", bench::MeasureBackground}};

bool RunApart(const std::function<bool()>& body) {
    return bench::Process([&] { return app::ReportingErrors("makeover-bench", [&] { return body() ? 0 : 1; }); })
        .Succeeds();
}

// The worst case: the software driver, with no shader left over from an earlier start.
void ChooseDrivers() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "true", 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

bool Measure(bench::Settings settings, const std::vector<std::string>& wanted) {
    const platform::TemporaryFolder scratch;
    if (settings.saves.empty()) settings.saves = scratch.Path();
    if (!settings.shots.empty()) std::filesystem::create_directories(settings.shots);
    ChooseDrivers();
    if (!RunApart([&] { return bench::MakeSaves(settings.saves), true; })) return false;

    bench::Table::PrintHead();
    bool allHold = true;
    for (const Part& part : Parts) {
        if (std::ranges::count(wanted, part.name) == 0) continue;
        allHold &= RunApart([&] {
            bench::Table table;
            part.measure(settings, table);
            return table.AllHold();
        });
    }
    return allHold;
}

}  // namespace

int main(int argc, char** argv) {
    const double secondsToReachMain = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    return app::ReportingErrors("makeover-bench", [&] {
        bench::Settings settings{.secondsToReachMain = secondsToReachMain};
        std::vector<std::string> wanted;
        wanted.reserve(Parts.size());
        for (const Part& part : Parts) wanted.emplace_back(part.name);

        CLI::App line("Measures the game against its limits, and fails when one does not hold");
        line.add_option("parts", wanted, "Only these")->check(CLI::IsMember(wanted));
        line.add_option("--saves", settings.saves, "Keeps the played saves here, for the next time")->type_name("DIR");
        line.add_option("--shots", settings.shots, "Pictures of the views and of frames that took too long")
            ->type_name("DIR");
        line.add_option("--view", settings.view, "Of the drawn frames, only the views whose name contains this");
        line.add_option("--draw-every", settings.drawEvery, "Of the play-through's frames; 1 is slow")
            ->check(CLI::PositiveNumber);
        CLI11_PARSE(line, argc, argv);
        return Measure(settings, wanted) ? 0 : 1;
    });
}
