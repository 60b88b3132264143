#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/gl/Pixels.h"

namespace platform {

// Decodes pictures on a thread of its own: a large drawing takes longer than a frame.
class Rasteriser {
public:
    struct Done {
        int ticket;
        Pixels pixels;
        std::exception_ptr error;  // what Pixels::Decode threw
    };

    Rasteriser();
    Rasteriser(const Rasteriser&) = delete;
    Rasteriser& operator=(const Rasteriser&) = delete;

    void Ask(int ticket, std::string bytes, std::string source, int longerSide);
    std::vector<Done> Take(bool waitForAll);  // what is ready, in the order asked

private:
    struct Job {
        int ticket;
        std::string bytes;
        std::string source;
        int longerSide;
    };

    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Job> _jobs;
    int _busy = 0;
    std::vector<Done> _done;
    std::jthread _thread;  // last, so that it stops before the rest goes
};

}  // namespace platform
