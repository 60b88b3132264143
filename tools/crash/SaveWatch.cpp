/*
 * Turns inotify events of a folder into the steps of a save's writes. Next hands them out one by
 * one from a queue, and when that is empty it polls and lets ReadEvents refill it. Events of other
 * files, and readers opening the save itself, yield no step.
 */
#include "crash/SaveWatch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace crash {
namespace {

constexpr uint32_t Watched = IN_OPEN | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO;

// The writer fills "<name>.new" beside the save and renames it over the save.
std::optional<Step> StepOf(const inotify_event& event, const std::string& saveName) {
    // An event about the folder itself carries no name.
    const std::string name = event.len > 0 ? event.name : "";
    if (name == saveName) return event.mask & IN_MOVED_TO ? std::optional(Step::Renamed) : std::nullopt;
    if (name != saveName + ".new") return std::nullopt;
    if (event.mask & IN_OPEN) return Step::Opened;
    if (event.mask & IN_MODIFY) return Step::Written;
    if (event.mask & IN_CLOSE_WRITE) return Step::Closed;
    return std::nullopt;
}

}  // namespace

const char* NameOf(Step step) {
    constexpr std::array<const char*, StepCount> Names{"opened", "written", "closed", "renamed"};
    return Names.at(static_cast<size_t>(step));
}

SaveWatch::SaveWatch(const std::string& folder, const std::string& saveName)
    : _descriptor(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)), _saveName(saveName) {
    if (_descriptor < 0 || inotify_add_watch(_descriptor, folder.c_str(), Watched) < 0)
        throw std::runtime_error("cannot watch the folder " + folder);
}

SaveWatch::~SaveWatch() {
    close(_descriptor);
}

std::optional<SaveEvent> SaveWatch::Next(Moment until) {
    while (_pending.empty()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        // Less than a millisecond left rounds down to 0 and ends the wait. Steps already queued
        // are handed out even after the deadline.
        if (left.count() <= 0) return std::nullopt;
        pollfd wanted{.fd = _descriptor, .events = POLLIN};
        if (poll(&wanted, 1, static_cast<int>(std::min<long>(left.count(), 100))) > 0) ReadEvents();
    }
    const SaveEvent next = _pending.front();
    _pending.pop_front();
    return next;
}

void SaveWatch::ReadEvents() {
    alignas(inotify_event) std::array<char, 64 * 1024> buffer;
    // Steps read together share this one time.
    const Moment now = std::chrono::steady_clock::now();
    const ssize_t length = read(_descriptor, buffer.data(), buffer.size());
    for (ssize_t offset = 0; offset < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
        // An overflow means that events were lost, so a count of writes could no longer be relied
        // on.
        if (event->mask & IN_Q_OVERFLOW) throw std::runtime_error("the folder's events came too fast to follow");
        if (const auto step = StepOf(*event, _saveName)) _pending.push_back({*step, now});
        // The records differ in length: a fixed header, then len bytes of padded name. A failed
        // read gives -1, and the loop does not run.
        offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
}

}  // namespace crash
