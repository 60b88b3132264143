#pragma once

#include <functional>
#include <string>

namespace bench {

// A child process, which is ended when this goes.
class Process {
public:
    explicit Process(const std::function<int()>& body);  // answers its exit code
    explicit Process(const std::string& command);        // for the shell
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    int Id() const { return _id; }
    bool Succeeds();  // waits for its end

private:
    int _id = 0;
};

}  // namespace bench
