/*
 * Forks a child for a function or a shell command, and reaps it.
 */
#include "bench/Process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace bench {

Process::Process(const std::function<int()>& body) {
    // Output still in the buffers would be copied into the child.
    std::fflush(nullptr);
    _id = fork();
    if (_id < 0) throw std::runtime_error("cannot start a process");
    if (_id == 0) _exit(body());
}

// With exec the command replaces the shell, so Id and SIGTERM concern the command itself.
Process::Process(const std::string& command)
    : Process([&] { return execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr); }) {}

Process::~Process() {
    // Succeeds has already waited for it.
    if (_id == 0) return;
    kill(_id, SIGTERM);
    Succeeds();
}

bool Process::Succeeds() {
    int status = 0;
    return waitpid(std::exchange(_id, 0), &status, 0) > 0 && status == 0;
}

}  // namespace bench
