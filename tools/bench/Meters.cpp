/*
 * Asks Linux for this process's memory and for any process's processor time.
 */
#include "bench/Meters.h"

#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) * 1024 / 1e6;
    throw std::runtime_error("the system does not tell how much memory is in use");
}

}  // namespace

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

// The highest value since the process began; it does not fall when memory is freed.
double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

double ProcessorSeconds(int process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("the measured program has ended");
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace bench
