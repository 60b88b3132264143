#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"

namespace test {

// A shell command in the background, with the built programs on its path. It is killed with its owner.
class Process {
public:
    explicit Process(const std::string& command) {
        const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        std::string script = "PATH='" + programs + "':$PATH; exec >'" + OutputPath() + "' 2>&1; " + command;
        std::string shell = "sh";
        std::string flag = "-c";
        const std::array<char*, 4> arguments{shell.data(), flag.data(), script.data(), nullptr};
        posix_spawnp(&_id, "sh", nullptr, nullptr, arguments.data(), environ);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { Stop(SIGTERM); }

    int Wait() {  // the exit code, or -1 after a signal
        int status = 0;
        if (_id > 0) waitpid(std::exchange(_id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int Stop(int signal) {  // reaches the program when the command began with "exec"
        if (_id > 0) kill(_id, signal);
        return Wait();
    }
    std::string Output() const { return platform::ReadFile(OutputPath()).value_or(""); }

private:
    std::string OutputPath() const { return _folder.Path() + "/output"; }

    platform::TemporaryFolder _folder;
    pid_t _id = 0;
};

inline std::string OutputOf(const std::string& command) {
    Process process(command);
    process.Wait();
    return process.Output();
}

// The limit is only there to end a test that has failed; it is far beyond what a busy machine needs.
inline bool Eventually(const std::function<bool()>& holds) {
    for (int tries = 0; tries < 1200; ++tries) {
        if (holds()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

}  // namespace test
