/*
 * Feeds commands from standard input, one line at a time, to a single game run, so each command
 * acts on the state that the earlier ones left.
 */
#include <CLI/CLI.hpp>
#include <ctime>
#include <iostream>

#include "drive/Commands.h"

int main(int argc, char** argv) {
    drive::Options options;
    // Set before the command line is read, so that --now can replace it.
    options.now = static_cast<double>(std::time(nullptr));
    const auto addOwn = [&](CLI::App& line) {
        line.add_option("--seed", options.seed, "The seed of the random numbers")->type_name("N");
        line.add_option("--now", options.now, "The wall clock at the start")
            ->type_name("UNIX_SECONDS")
            ->check(CLI::Range(0.0, 1e11));
    };
    const char* description = "Plays Makeover without a window: one command a line, one line of JSON for each";
    if (const auto exitCode = app::ReadCommandLine(argc, argv, description, options, addOwn)) return *exitCode;

    return app::ReportingErrors("makeover-drive", [&] {
        drive::Driver driver(options);
        // std::endl flushes each answer, so a program at the other end of a pipe can read it
        // before it sends the next command.
        for (std::string line; std::getline(std::cin, line);) std::cout << drive::RunCommand(driver, line) << std::endl;
        return 0;
    });
}
