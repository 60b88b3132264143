#pragma once

#include <sys/types.h>

#include <string>

namespace crash {

// The real game on a data folder, with its output added to a file. It is killed when this goes.
class GameProcess {
public:
    GameProcess(const std::string& program, const std::string& dataFolder, const std::string& logFile);
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess();

    bool Running();         // false once it has ended
    void Stop(int signal);  // sends it and waits for the end
    bool EndedBy(int signal) const;
    int ExitCode() const;  // -1 after a signal

private:
    pid_t _id = 0;
    int _status = 0;
};

}  // namespace crash
