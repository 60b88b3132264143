#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>

namespace crash {

using Moment = std::chrono::steady_clock::time_point;

// The steps of one write of the save, as the data folder sees them.
enum class Step { Opened, Written, Closed, Renamed };
constexpr int StepCount = 4;
const char* NameOf(Step step);

struct SaveEvent {
    Step step;
    Moment at;
};

// Follows the save's writes in a folder.
class SaveWatch {
public:
    SaveWatch(const std::string& folder, const std::string& saveName);
    SaveWatch(const SaveWatch&) = delete;
    SaveWatch& operator=(const SaveWatch&) = delete;
    ~SaveWatch();

    std::optional<SaveEvent> Next(Moment until);  // none when `until` comes first

private:
    void ReadEvents();

    int _descriptor;
    std::string _saveName;
    std::deque<SaveEvent> _pending;
};

}  // namespace crash
