// Plays the whole game and saves a picture of every screen, popup, option and cut scene on the way.

#include <CLI/CLI.hpp>
#include <filesystem>

#include "gallery/Gallery.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"

namespace {

// Switches on what is off by default, so that it gets its picture too.
constexpr std::string_view EverythingOn = R"({
    "config_trivia": {"enable": true, "right": 10, "wrong": 1, "type": "B", "countdown": 300},
    "config_game_event": {"enable": true, "character": "C1 C2 C3"},
    "config_ads": {"isPrePopup": true}})";

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    std::string folder;
    int chapters = 3;
    const auto addOwn = [&](CLI::App& line) {
        line.add_option("folder", folder, "Where the pictures go")->required();
        line.add_option("--chapters", chapters, "Stop after this many customers")->check(CLI::PositiveNumber);
    };
    const char* description = "Saves a picture of every screen (from a new game, unless --data-dir holds a save)";
    if (const auto exitCode = app::ReadCommandLine(argc, argv, description, options, addOwn)) return *exitCode;

    return app::ReportingErrors("makeover-gallery", [&] {
        const platform::TemporaryFolder scratch;
        const std::string config = scratch.Path() + "/config.json";
        platform::ReplaceFile(config, EverythingOn);
        if (options.configUrl.empty()) options.configUrl = "file://" + config;
        if (options.dataDir.empty()) options.dataDir = scratch.Path();
        std::filesystem::create_directories(folder);

        drive::Driver driver(options);
        gallery::Gallery gallery(driver, folder);
        do gallery.FollowChapter();
        while (gallery.GoOnToNextCustomer() && --chapters > 0);
        gallery.VisitSideScreens();
        return 0;
    });
}
