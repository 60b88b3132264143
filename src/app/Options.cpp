/*
 * Turns the command line into Options, and exceptions into exit codes. ParseSize and the check
 * from UrlCheck run inside line.parse(), so their complaints reach the same catch as those of
 * CLI11 itself. ReportingErrors takes over once the options are read, and wraps the program's
 * body.
 */
#include "app/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/base/Strings.h"
#include "platform/BuildInfo.h"

namespace app {
namespace {

glm::ivec2 ParseSize(const std::string& text) {
    const auto parts = engine::Split(text, 'x');
    const glm::ivec2 size(engine::ParseInt(parts.front()).value_or(0), engine::ParseInt(parts.back()).value_or(0));
    // The count matters: "540" has one part, which is both front and back, and would otherwise
    // pass as 540x540. A part that is no number has become 0 and fails the lower bound.
    if (parts.size() != 2 || std::min(size.x, size.y) < 90 || std::max(size.x, size.y) > 8192)
        throw CLI::ValidationError("--size", "give WIDTHxHEIGHT, each from 90 to 8192, as in 540x960");
    return size;
}

std::function<std::string(const std::string&)> UrlCheck(bool allowFile) {
    // CLI11 takes an empty answer for a valid value and any other text for the error message.
    return [allowFile](const std::string& url) {
        if (url.starts_with("http://") || url.starts_with("https://") || (allowFile && url.starts_with("file://")))
            return "";
        return allowFile ? "give an http://, https:// or file:// address" : "give an http:// or https:// address";
    };
}

}  // namespace

std::string Options::ContentBase() const {
    // An empty URL stays empty, so that it can't turn into the address "/".
    return contentUrl.empty() || contentUrl.ends_with('/') ? contentUrl : contentUrl + "/";
}

std::optional<int> ReadCommandLine(int argc, char** argv, const std::string& description, Options& options,
                                   const std::function<void(CLI::App&)>& addMore) {
    CLI::App line(description);
    line.add_option("--data-dir", options.dataDir, "Where the save lives (default: the user's data folder)")
        ->type_name("DIR");
    line.add_option("--config-url", options.configUrl, "The configuration document")
        ->type_name("URL")
        ->check(UrlCheck(true));
    line.add_option("--content-url", options.contentUrl, "Where newer chapters are downloaded from")
        ->type_name("URL")
        ->check(UrlCheck(false));
    line.add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); },
            "The window's size (default: 540x960)")
        ->type_name("WxH");
    line.set_version_flag("--version", fmt::format("Makeover {}", platform::AppVersion()));
    if (addMore) addMore(line);
    try {
        line.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version, with exit code 0; exit() then prints the
        // text asked for. Wrong options go on to the single line below and answer 2.
        if (error.get_exit_code() == 0) return line.exit(error);
        fmt::print(stderr, "{}: {} (see --help)\n", line.get_name(), error.what());
        return 2;
    }
    return std::nullopt;
}

int ReportingErrors(const char* program, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return 1;
    }
}

}  // namespace app
