// Lets the scripted player go through the whole game, and prints how long each milestone took.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/base/Currency.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "platform/files/TemporaryFolder.h"
#include "play/player/Gems.h"
#include "play/player/ScriptedPlayer.h"

namespace {

// In game time. A milestone that takes longer counts as a stuck player and ends the run with an
// error.
constexpr double LongestMilestoneSeconds = 3600;

const game::GameState& State() {
    return game::Hub().GameState();
}

// Minutes are not carried into hours, and fractions of a second are dropped: 3725.9 gives "62:05".
std::string Minutes(double seconds) {
    return fmt::format("{}:{:02}", static_cast<int>(seconds) / 60, static_cast<int>(seconds) % 60);
}

// Level 1 is where a task starts, so it does not count as bought: tasks at levels 1, 3 and 4 give
// 0 + 2 + 3 = 5.
int LevelsBought() {
    int levels = 0;
    for (const game::TaskProperty& task : State().Tasks) levels += task.Level - 1;
    return levels;
}

// Plays the game and prints a table of its pace as it goes. PlayOpening must come first, since it
// also prints the head of the table; each PlayChapter then adds one row per milestone.
class Report {
public:
    Report(drive::Driver& driver, const player::Habits& habits) : _driver(driver), _player(driver, habits) {}

    void PlayOpening() {
        // Exists() guards LevelsBought(), which reaches the state through the game's hub and so
        // needs the manager to be there.
        Require(_player.PlayUntil([] { return game::GameManager::Exists() && LevelsBought() > 0; }, 600));
        const double firstCard = _driver.Now();
        Require(_player.PlayUntil([] { return State().HasTaskFinished(); }, 600));
        fmt::print("The first task is done {:.0f} s after the first card.\n\n", _driver.Now() - firstCard);
        fmt::print(
            "| customer | milestone | time | chapter so far | levels | longest wait | income at the end | gems |\n");
        fmt::print("|---|---|---|---|---|---|---|---|\n");
    }

    static void PrintPrices() {
        fmt::print(
            "\nGems are those held and those that the missions would pay now. The first level of an epic costs "
            "at least {}, and a package of the shop at least {}.\n",
            player::CheapestEpicLevel(), player::CheapestShopPackage());
    }

    // Answers whether another customer follows.
    bool PlayChapter(double began) {
        const std::string customer = State().Customer;
        // Each milestone is timed from the end of the one before, while the chapter's start stays
        // fixed for the running total.
        for (double from = began; !State().RevealViewed(); from = _driver.Now()) PlayMilestone(from, began);
        // After the reveal the next customer gets 20 s to appear. If the name has not changed by
        // then, this was the last chapter.
        return _player.PlayUntil([&] { return State().Customer != customer; }, 20);
    }

private:
    void PlayMilestone(double began, double chapterBegan) {
        const int milestone = State().GetMilestone();
        double longestWait = 0;
        const auto ended = [&] {
            // Sampled at every check, because the wait is a momentary value and only its peak goes
            // into the row.
            longestWait = std::max(longestWait, _player.SecondsWaitingForMoney());
            // The reveal ends a milestone too, so the last one of a chapter need not wait for the
            // number to change.
            return State().GetMilestone() != milestone || State().RevealViewed();
        };
        Require(_player.PlayUntil(ended, LongestMilestoneSeconds));
        fmt::print("| {} | {} | {} | {} | {} | {:.0f} s | {} | {} |\n", State().Customer, milestone,
                   Minutes(_driver.Now() - began), Minutes(_driver.Now() - chapterBegan), LevelsBought() - _levels,
                   longestWait, engine::Currency::MPSFormat(State().TotalMoneyPerSecond()), player::GemsEarned());
        // Shows each row as soon as it is finished, even when the output goes to a file or a pipe.
        std::fflush(stdout);
        _levels = LevelsBought();
    }

    void Require(bool gotOn) const {
        if (!gotOn) throw std::runtime_error("the player is stuck at:" + _player.Describe());
    }

    drive::Driver& _driver;
    player::ScriptedPlayer _player;
    int _levels = 0;
};

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    player::Habits habits;
    const auto addOwn = [&](CLI::App& line) {
        line.add_option("--seed", options.seed, "The seed of the random numbers")->type_name("N");
        line.add_flag("--offers", habits.takesOffers, "Take every optional offer");
    };
    const char* description = "Prints the pace of the game (from a new game, unless --data-dir holds a save)";
    if (const auto exitCode = app::ReadCommandLine(argc, argv, description, options, addOwn)) return *exitCode;

    return app::ReportingErrors("makeover-pacing", [&] {
        const platform::TemporaryFolder scratch;
        // Without a folder of the user's, the game starts afresh in the scratch folder, which is
        // declared before the driver and so outlives it.
        if (options.dataDir.empty()) options.dataDir = scratch.Path();
        drive::Driver driver(options);
        Report report(driver, habits);
        report.PlayOpening();
        // The first chapter counts from the start of the run, so its times include the loading and
        // the opening. Later ones count from the moment PlayChapter saw the new customer.
        double began = options.now;
        while (report.PlayChapter(began)) began = driver.Now();
        report.PrintPrices();
        return 0;
    });
}
