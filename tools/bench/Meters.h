#pragma once

#include <chrono>

namespace bench {

class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - _began).count(); }
    double Milliseconds() const { return Seconds() * 1000; }

private:
    std::chrono::steady_clock::time_point _began = std::chrono::steady_clock::now();
};

// Of this process, with the libraries and the graphics driver.
double ResidentMegabytes();
double PeakMegabytes();

double ProcessorSeconds(int process);  // of all its threads

}  // namespace bench
