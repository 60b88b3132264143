/*
 * Installs the built game under a scratch prefix, moves the tree, and runs the moved copy until it
 * has saved its progress. The font licences are checked on the way, and a clean exit at the end.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/RealProgram.h"
#include "engine/base/Strings.h"

using test::Eventually;
using test::OutputOf;
using test::Process;

namespace {

// The installed game must find its assets and fonts from its own place, wherever it is started from and wherever
// the installation has been moved since.
TEST(Install, TheInstalledGameStartsFromAnotherFolderWithTheFontsLicences) {
    const platform::TemporaryFolder scratch;
    const std::string installed = scratch.Path() + "/moved";
    const std::string data = scratch.Path() + "/data";
    // The steps are joined by &&, so the last word appears only if the install and the move both
    // succeeded.
    const std::string install =
        OutputOf("cmake --install \"$(dirname \"$(command -v makeover)\")\" --prefix " + scratch.Path() +
                 "/usr && mv " + scratch.Path() + "/usr " + installed + " && echo installed");
    ASSERT_TRUE(install.ends_with("installed\n")) << install;

    for (const char* package :
         {"fonts-quicksand", "fonts-dejavu-core", "fonts-droid-fallback", "fonts-noto-color-emoji"}) {
        const auto licence = platform::ReadFile(fmt::format("{}/share/makeover/fonts/{}.licence", installed, package));
        EXPECT_TRUE(licence && engine::Contains(*licence, "License")) << package;
    }

    // Starting in / rules out assets found through the working folder, and exec lets the later
    // SIGTERM reach the game itself.
    Process game(fmt::format("cd /; SDL_VIDEODRIVER=offscreen exec {}/bin/makeover --data-dir {}", installed, data));
    EXPECT_TRUE(Eventually([&] {
        return engine::Contains(platform::ReadFile(data + "/game-save.json").value_or(""), "Tasks");
    })) << game.Output();
    EXPECT_EQ(game.Stop(SIGTERM), 0) << game.Output();
}

}  // namespace
