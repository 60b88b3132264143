#pragma once

#include <deque>
#include <string>

namespace player {

// What happened in one game, over all its runs, up to the first fault.
class Journal {
public:
    explicit Journal(bool prints = false) : _prints(prints) {}

    void Note(const std::string& line);
    void Fail(const std::string& fault);  // only the first counts

    bool HasFailed() const { return !_fault.empty(); }
    const std::string& Fault() const { return _fault; }
    std::string LastLines() const;

private:
    bool _prints;
    std::deque<std::string> _lines;
    std::string _fault;
};

}  // namespace player
