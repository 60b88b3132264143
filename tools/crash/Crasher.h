#pragma once

#include <optional>
#include <string>
#include <vector>

#include "crash/Plan.h"

namespace crash {

// The game saves on the first frame past each 3 s of play, so two saves may lie a frame more apart. A busy machine
// drew 540x960 frames of up to 1.25 s (sixty jobs on fifteen cores), so the game runs in a small window, whose frames
// stayed under 0.07 s there; the exact interval is for the game's own tests to hold, on a simulated clock.
constexpr double SaveInterval = 3;
constexpr double SlowFrame = 0.5;

struct Outcome {
    std::vector<std::string> faults;
    bool leftHalfWritten = false;  // a copy of the save was being written beside it
    std::optional<double> played;  // by the save that the next start finds
    std::optional<double> age;     // the play lost, where a save of the same run shows how much had passed
    double longestGap = 0;         // of play between two saves of the run
};

// Runs the real game on one data folder again and again, and checks what each end left there.
class Crasher {
public:
    Crasher(std::string program, std::string dataFolder, std::string logFile);

    Outcome Kill(const Plan& plan);  // one run, ended by SIGKILL
    Outcome Quit();                  // one run up to its first save, ended as a player would

private:
    struct SaveSeen {
        Moment at;
        double played;
    };

    std::optional<double> ReadPlayed(std::vector<std::string>& faults, const char* when) const;
    void CheckSeen(const std::vector<SaveSeen>& seen, Outcome& outcome) const;
    void CheckFolder(Outcome& outcome) const;
    std::string LogTail() const;

    std::string _program;
    std::string _folder;
    std::string _log;
    std::optional<double> _lastPlayed;  // by the save that the run starts on
};

}  // namespace crash
