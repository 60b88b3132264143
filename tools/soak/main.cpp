// Plays whole games with the random player, each in a process of its own so that a crash is reported with its seed.

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <map>
#include <set>

#include "app/Options.h"
#include "play/player/Soak.h"

namespace {

// Twenty minutes for one game, counted separately in each process.
constexpr unsigned HangSeconds = 1200;

// A last of 0 stands for "not given"; main raises it to first.
struct Options {
    std::uint64_t first = 1;
    std::uint64_t last = 0;
    size_t jobs = 1;
    bool journal = false;
    bool storms = false;
    std::string shots;
};

// Runs in the child process, and its result becomes the exit status that Jobs reads. The alarm is
// never cancelled: if the game hangs, SIGALRM's default action ends the process, and the parent
// reports the seed as killed by a signal.
int PlaySeed(std::uint64_t seed, const Options& options) {
    alarm(HangSeconds);
    player::Soak soak(seed, options.journal, options.storms);
    const bool finished = soak.Play();
    fmt::print("{}\n", soak.Report());
    if (!finished && !options.shots.empty()) soak.Driver().Shot(fmt::format("{}/seed-{}.png", options.shots, seed));
    return finished ? 0 : 1;
}

// Keeps the running children by process id, so that whichever ends first can be traced to its
// seed. Call WaitUntilFewerThan before Start to hold the limit, as Start itself does not check it.
class Jobs {
public:
    void Start(std::uint64_t seed, const Options& options) {
        // Text still in the buffer would be copied into the child by fork and printed a second
        // time when it exits.
        std::fflush(stdout);
        const pid_t process = fork();
        if (process < 0) throw std::runtime_error("cannot start a process");
        // The child must exit here; returning would let it carry on with the parent's loop and
        // start games of its own.
        if (process == 0) std::exit(app::ReportingErrors("makeover-soak", [&] { return PlaySeed(seed, options); }));
        _running[process] = seed;
    }

    // Needs a count of at least 1, since no size is below 0. A count of 1 waits for all children.
    void WaitUntilFewerThan(size_t count) {
        while (_running.size() >= count) {
            int status = 0;
            const auto ended = _running.extract(wait(&status));
            // The entry is already out of the map, so the slot is free however the game ended. A
            // wait that fails matches no entry and is tried again.
            if (!ended || status == 0) continue;
            failed.insert(ended.mapped());
            // Only a death by signal is announced here, because such a child may not have reached
            // its own report.
            if (WIFSIGNALED(status)) fmt::print("seed {}: {}\n", ended.mapped(), strsignal(WTERMSIG(status)));
        }
    }

    std::set<std::uint64_t> failed;

private:
    std::map<pid_t, std::uint64_t> _running;
};

}  // namespace

int main(int argc, char** argv) {
    return app::ReportingErrors("makeover-soak", [&] {
        Options options;
        CLI::App line(
            "Looks for dead ends and double rewards: a random player interrupts whole games, one for each seed");
        line.add_option("first", options.first, "The first seed (default: 1)");
        line.add_option("last", options.last, "The last seed (default: the first)");
        line.add_option("-j,--jobs", options.jobs, "How many games run at once")->check(CLI::PositiveNumber);
        line.add_flag("--journal", options.journal, "Print every gesture, event and change of screen");
        line.add_flag("--storms", options.storms,
                      "Bring two fingers, a configuration report and a kill together more often (another game for "
                      "each seed)");
        line.add_option("--shots", options.shots, "Save a picture of each failure there")
            ->check(CLI::ExistingDirectory);
        CLI11_PARSE(line, argc, argv);
        // "5" alone plays seed 5, and "5 8" plays 8 - 5 + 1 = 4 games; a last below first also
        // plays just the first.
        options.last = std::max(options.first, options.last);

        Jobs jobs;
        for (std::uint64_t seed = options.first; seed <= options.last; ++seed) {
            jobs.WaitUntilFewerThan(options.jobs);
            jobs.Start(seed, options);
        }
        // The remaining games must end before failed is complete and can be counted.
        jobs.WaitUntilFewerThan(1);
        const std::uint64_t seeds = options.last - options.first + 1;
        fmt::print("{} of {} games were finished without a fault.\n", seeds - jobs.failed.size(), seeds);
        if (!jobs.failed.empty())
            fmt::print("To see one again: makeover-soak SEED --journal, with SEED one of {}\n",
                       fmt::join(jobs.failed, " "));
        return jobs.failed.empty() ? 0 : 1;
    });
}
