/*
 * Runs the real programs as child processes and judges them by what they print, save and draw. The
 * window test drives the game on a virtual X display, the command line test feeds it bad options
 * and damaged assets, and the last one talks to makeover-drive through its standard input. Each
 * test keeps its data in a temporary folder of its own.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/RealProgram.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"

using engine::Json;
using test::Eventually;
using test::OutputOf;
using test::Process;
using testing::HasSubstr;

namespace {

// The share of bytes in which two screenshots differ.
double Difference(const std::string& one, const std::string& other) {
    // Only the common length is compared, and the result is a share of the first picture: "abcd"
    // against "abxx" gives 2 / 4 = 0.5. The lower limit of 1 avoids a division by zero when the
    // first is empty.
    size_t different = 0;
    for (size_t i = 0; i < std::min(one.size(), other.size()); ++i) different += one[i] != other[i] ? 1 : 0;
    return static_cast<double>(different) / static_cast<double>(std::max<size_t>(1, one.size()));
}

TEST(Window, ARealClickChangesThePicture) {
    const platform::TemporaryFolder data;
    // With -displayfd 1 the server picks a free display and writes its number to standard output
    // once it is ready. Its messages go to /dev/null, so that the output holds nothing but the
    // number and stoi can read it.
    Process server("exec Xvfb -displayfd 1 -screen 0 360x640x24 -nolisten tcp 2>/dev/null");
    ASSERT_TRUE(Eventually([&] { return server.Output().ends_with('\n'); })) << "Xvfb does not start";
    const std::string onDisplay = fmt::format("export DISPLAY=:{}; ", std::stoi(server.Output()));
    const auto screenshot = [&] { return OutputOf(onDisplay + "xwd -root -silent"); };
    const auto dataHolds = [&](const std::string& file, std::string_view text) {
        return engine::Contains(platform::ReadFile(data.Path() + "/" + file).value_or(""), text);
    };

    // Declared after the server and the folder, so the game is stopped before either of them goes
    // away.
    Process game(onDisplay + "SDL_VIDEODRIVER=x11 exec makeover --size 360x640 --data-dir " + data.Path());
    ASSERT_TRUE(Eventually([&] {
        return dataHolds("game-save.json", "Tasks") && dataHolds("preferences.json", "show_story_screen_1");
    })) << game.Output();
    const std::string before = screenshot();

    // The button at the foot of the opening screen: one click ends its animation, the next turns the page.
    EXPECT_TRUE(Eventually([&] {
        // Every try clicks again, so the test need not know when the animation ends.
        OutputOf(onDisplay + "xdotool mousemove 290 600 click 1");
        return dataHolds("preferences.json", "show_story_screen_3");
    }));
    // The picture may lag behind the saved preference, hence new screenshots until a quarter of
    // the bytes differ.
    EXPECT_TRUE(Eventually([&] { return Difference(before, screenshot()) > 0.25; }));
    EXPECT_EQ(game.Stop(SIGTERM), 0) << game.Output();
}

TEST(CommandLine, BadInputGivesOneLineThatNamesTheCause) {
    const platform::TemporaryFolder scratch;
    const std::string data = " --data-dir " + scratch.Path() + "/data";
    // The -L copies the files behind any links, so that the damage below stays in the copy. Each
    // case copies afresh and thereby mends what the case before it broke.
    const std::string brokenCopy = fmt::format(
        "from=$(dirname $(command -v makeover-drive)); mkdir -p {0}/copy; cd {0}/copy; cp -rL $from/makeover-drive "
        "$from/assets $from/fonts .; ",
        scratch.Path());
    const std::string play = "; echo step 5 | ./makeover-drive" + data;
    const std::vector<std::pair<std::string, std::string>> cases{
        {"makeover --colour red", "--colour"},
        {"makeover --size 540", "--size"},
        {"makeover --config-url ftp://host/file", "--config-url"},
        {"makeover --data-dir /dev/null/below", "data folder"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER makeover" + data, "display"},
        {brokenCopy + "rm assets/models/C1/scene.json" + play, "models/C1/scene.json"},
        {brokenCopy + "echo '{\"Sofa\": [' > assets/models/C1/scene.json" + play, "models/C1/scene.json"},
        {brokenCopy + "echo '{' > assets/texts/C1_B.json" + play, "C1_B"},
    };
    for (const auto& [command, cause] : cases) {
        Process program(command);
        // Wait gives 0 for success and -1 after a signal, so both fail here.
        EXPECT_GT(program.Wait(), 0) << command;
        EXPECT_THAT(program.Output(), HasSubstr(cause)) << command;
        EXPECT_EQ(std::ranges::count(program.Output(), '\n'), 1) << program.Output();
    }
}

TEST(Drive, AnswersEachCommandWithOneLineOfJson) {
    const platform::TemporaryFolder data;
    // The last command has no line end and must still be answered. Eight answers, each ending in a
    // newline, split into nine pieces, of which the last is empty.
    const std::string output = OutputOf(fmt::format(
        R"(printf 'step 4\nlook\nstep -1\njump\ntap 1\nshot {0}/frame.png\nshot /nowhere/frame.png\naway 5' | makeover-drive --data-dir {0})",
        data.Path()));
    const auto lines = engine::Split(output, '\n');
    ASSERT_EQ(lines.size(), 9U) << output;
    for (const int fine : {0, 5, 7}) EXPECT_EQ(lines[fine], "{}");
    for (const int bad : {2, 3, 4, 6}) EXPECT_TRUE(Json::Parse(lines[bad]).Has("error")) << lines[bad];

    const Json control = Json::Parse(lines[1])["controls"].At(0);
    EXPECT_EQ(control["kind"].Text(), "button");
    EXPECT_EQ(control["rect"].Size(), 4U);
    EXPECT_TRUE(platform::ReadFile(data.Path() + "/frame.png").value_or("").starts_with("\x89PNG"));
}

}  // namespace
