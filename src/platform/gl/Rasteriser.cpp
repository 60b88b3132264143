/*
 * A single worker takes jobs from a queue, decodes them in order and leaves the results for Take,
 * matched to their requests by ticket. One mutex guards the queue, the busy count and the results,
 * and one condition announces both new jobs and finished ones.
 */
#include "platform/gl/Rasteriser.h"

#include <utility>

namespace platform {

Rasteriser::Rasteriser() : _thread([this](const std::stop_token& stop) { Work(stop); }) {}

void Rasteriser::Ask(int ticket, std::string bytes, std::string source, int longerSide) {
    {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back({ticket, std::move(bytes), std::move(source), longerSide});
    }
    _changed.notify_all();
}

std::vector<Rasteriser::Done> Rasteriser::Take(bool waitForAll) {
    std::unique_lock lock(_mutex);
    // A job being decoded is in neither list, so without `_busy` the wait could end too early.
    if (waitForAll) _changed.wait(lock, [this] { return _jobs.empty() && _busy == 0; });
    return std::exchange(_done, {});
}

void Rasteriser::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop request this still returns true while jobs are queued, so they are decoded
    // before the thread ends.
    while (_changed.wait(lock, stop, [this] { return !_jobs.empty(); })) {
        const Job job = std::move(_jobs.front());
        _jobs.pop_front();
        ++_busy;
        // Unlocked while decoding, so that Ask and a Take that does not wait are not held up.
        lock.unlock();
        Done done{job.ticket, {}, nullptr};
        try {
            done.pixels = Pixels::Decode(job.bytes, job.source, job.longerSide);
        } catch (...) {
            // An exception that left the thread's function would end the program.
            done.error = std::current_exception();
        }
        lock.lock();
        --_busy;
        _done.push_back(std::move(done));
        _changed.notify_all();
    }
}

}  // namespace platform
