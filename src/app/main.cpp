/*
 * Reads the options, then runs the game until its window closes; an exception ends it with 1.
 */
#include "app/Options.h"
#include "app/WindowedGame.h"

int main(int argc, char** argv) {
    app::Options options;
    if (const auto exitCode = app::ReadCommandLine(argc, argv, "Makeover, an idle game", options)) return *exitCode;
    return app::ReportingErrors("makeover", [&] {
        app::WindowedGame(options).Run();
        return 0;
    });
}
