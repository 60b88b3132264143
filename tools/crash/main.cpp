// Kills the real game again and again around its save writes, and checks that each start finds a whole save that
// is at most one save interval of play old.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <random>

#include "app/Options.h"
#include "crash/Crasher.h"

namespace {

// On disk, unlike most temporary folders, so that each write of the save waits for the disk as a phone's does.
class ScratchFolder {
public:
    // mkdtemp replaces the six X in place, so _path holds the real name from then on.
    ScratchFolder() : _path(std::filesystem::temp_directory_path() / "makeover-crash-XXXXXX") {
        if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make the folder " + _path);
    }
    // A copy would remove the folder while the other object still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // The form with an error code does not throw for a failed removal, which matters in a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

struct Options {
    int kills = 200;
    // Run prints the seed, so the same plans can be drawn again with --seed.
    std::uint64_t seed = std::random_device()();
    // Found through the running program itself, so the default does not depend on the current
    // directory.
    std::string game = std::filesystem::read_symlink("/proc/self/exe").replace_filename("makeover");
    std::string dataDir;
    bool verbose = false;
};

struct Tally {
    int kills = 0;
    // Counted by the plan, whether or not the planned step was reached.
    int atWrites = 0;
    int halfWritten = 0;
    int failed = 0;  // runs with a fault
    double oldest = 0;
    double longestGap = 0;

    void Add(const crash::Plan& plan, const crash::Outcome& outcome) {
        ++kills;
        atWrites += plan.anyMoment ? 0 : 1;
        halfWritten += outcome.leftHalfWritten ? 1 : 0;
        // A kill without a known age counts as 0 and leaves the maximum alone.
        oldest = std::max(oldest, outcome.age.value_or(0));
        Add(outcome);
    }
    // The part common to both kinds of run. The last run, which is not killed, comes here directly
    // and so does not raise kills.
    void Add(const crash::Outcome& outcome) {
        failed += outcome.faults.empty() ? 0 : 1;
        longestGap = std::max(longestGap, outcome.longestGap);
    }

    void Print() const {
        fmt::print(
            "{} kills, {} of them within 2 ms of a step of a save write; {} left a half-written copy beside it\n",
            kills, atWrites, halfWritten);
        fmt::print("oldest save at a kill: {:.3f} s of play; longest gap between two saves: {:.3f} s of play\n", oldest,
                   longestGap);
        // The one added is the run that Quit ends: 200 kills make 201 runs, and with 3 failed, 198
        // passed.
        fmt::print("{} passed, {} failed\n", kills + 1 - failed, failed);
    }
};

void Report(const std::string& what, const crash::Outcome& outcome, bool verbose) {
    for (const std::string& fault : outcome.faults) fmt::print("{}: {}\n", what, fault);
    // Flushed at once, so that faults show up during a long series even when the output goes to a
    // file or pipe.
    std::fflush(stdout);
    if (!verbose) return;
    fmt::print("{}: restarts on {:.3f} s of play", what, outcome.played.value_or(0));
    if (outcome.age) fmt::print(", {:.3f} s old", *outcome.age);
    fmt::print("{}\n", outcome.leftHalfWritten ? ", a half-written copy beside it" : "");
    std::fflush(stdout);
}

int Run(const Options& options) {
    // Declared before the crasher, so it is removed after it. The log lies here even when
    // --data-dir names another folder, and that other folder is not removed.
    const ScratchFolder scratch;
    const std::string data = options.dataDir.empty() ? scratch.Path() + "/data" : options.dataDir;
    crash::Crasher crasher(options.game, data, scratch.Path() + "/game.log");
    // The seed fixes the plans but not the exact moments, which still depend on how the game and
    // the machine run.
    std::mt19937_64 random(options.seed);
    fmt::print("seed {}, data folder {}\n", options.seed, data);

    Tally tally;
    for (int kill = 1; kill <= options.kills; ++kill) {
        const crash::Plan plan = crash::Plan::Draw(random);
        // Each kill starts on whatever the one before left in the folder, so a fault may have its
        // cause in an earlier run.
        const crash::Outcome outcome = crasher.Kill(plan);
        Report(fmt::format("kill {}, {}", kill, plan.Describe()), outcome, options.verbose);
        tally.Add(plan, outcome);
    }
    // Comes last, to show that after all the kills the game still starts, saves and ends well.
    const crash::Outcome last = crasher.Quit();
    Report("the last start, ended as a player would", last, options.verbose);
    tally.Add(last);
    tally.Print();
    return tally.failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App line("Kills the game around its save writes and checks that each start finds a whole, recent save");
    line.add_option("--kills", options.kills, "How often the game is killed")->check(CLI::PositiveNumber);
    line.add_option("--seed", options.seed, "Chooses the moments (default: a new one each time)");
    line.add_option("--game", options.game, "The game program (default: makeover beside this one)")
        ->check(CLI::ExistingFile);
    line.add_option("--data-dir", options.dataDir, "Start on the save in this folder (default: a new game)")
        ->type_name("DIR");
    line.add_flag("-v,--verbose", options.verbose, "Print what each kill left");
    // Returns from main on --help or a bad option, before any folder is made or game started.
    CLI11_PARSE(line, argc, argv);
    return app::ReportingErrors("makeover-crash", [&] { return Run(options); });
}
