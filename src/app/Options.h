#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace CLI {
class App;
}

namespace app {

struct Options {
    std::string dataDir;
    std::string configUrl;
    std::string contentUrl;
    glm::ivec2 size{540, 960};

    std::string ContentBase() const;  // the content URL, ending in "/"
};

// Reads the game's options and those that `addMore` adds. Answers an exit code when the program is to end at once:
// after --help or --version, or a wrong option, which it has then named in one line.
std::optional<int> ReadCommandLine(int argc, char** argv, const std::string& description, Options& options,
                                   const std::function<void(CLI::App&)>& addMore = {});

// Runs a program's body. An exception becomes one line on the error stream and a failure.
int ReportingErrors(const char* program, const std::function<int()>& body);

}  // namespace app
