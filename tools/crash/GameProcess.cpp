/*
 * Starts a program with posix_spawn, ends it with a signal and collects its status. The methods
 * share _id, which is positive until the process has been waited for and 0 afterwards. EndedBy and
 * ExitCode read _status only in that second state, so they follow a Stop, or a Running that
 * returned false.
 */
#include "crash/GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>
#include <vector>

namespace crash {
namespace {

// The offscreen driver needs no display, and the dummy sound driver no sound card.
std::vector<std::string> Environment() {
    std::vector<std::string> variables{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        // Inherited values of these two are dropped, so that each appears just once.
        if (!text.starts_with("SDL_VIDEODRIVER=") && !text.starts_with("SDL_AUDIODRIVER=")) variables.push_back(text);
    }
    return variables;
}

// The pointers lead into the given strings, which must stay unchanged while in use. posix_spawn
// finds the end by the null.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

GameProcess::GameProcess(const std::string& program, const std::string& dataFolder, const std::string& logFile) {
    // A small window draws fast, which keeps the frames short, and so the saves on time, on a busy machine.
    std::vector<std::string> arguments{program, "--data-dir", dataFolder, "--size", "135x240"};
    std::vector<std::string> environment = Environment();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // The actions run in the order added, so standard error joins the log only after standard
    // output has been opened on it.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int error =
        posix_spawn(&_id, program.c_str(), &files, nullptr, Pointers(arguments).data(), Pointers(environment).data());
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns its error number instead of setting errno.
    if (error != 0) throw std::runtime_error("cannot start " + program);
}

GameProcess::~GameProcess() {
    Stop(SIGKILL);
}

bool GameProcess::Running() {
    // With WNOHANG, waitpid gives 0 while the process runs. Clearing _id keeps later signals from
    // reaching another process that was given the same number.
    if (_id > 0 && waitpid(_id, &_status, WNOHANG) == _id) _id = 0;
    return _id > 0;
}

void GameProcess::Stop(int signal) {
    if (!Running()) return;
    kill(_id, signal);
    waitpid(std::exchange(_id, 0), &_status, 0);
}

bool GameProcess::EndedBy(int signal) const {
    return _id == 0 && WIFSIGNALED(_status) && WTERMSIG(_status) == signal;
}

int GameProcess::ExitCode() const {
    return _id == 0 && WIFEXITED(_status) ? WEXITSTATUS(_status) : -1;
}

}  // namespace crash
