/*
 * Keeps the latest numbered lines of a game, and the first fault, after which nothing more is
 * recorded.
 */
#include "play/player/Journal.h"

#include <fmt/core.h>

#include "engine/scene/World.h"

namespace player {

void Journal::Note(const std::string& line) {
    constexpr size_t KeptLines = 30;
    if (HasFailed()) return;
    _lines.push_back(fmt::format("{:7} {}", engine::Time().frame, line));
    if (_prints) fmt::print("{}\n", _lines.back());
    if (_lines.size() > KeptLines) _lines.pop_front();
}

void Journal::Fail(const std::string& fault) {
    // Must come before the fault is set, because Note ignores everything once the journal has
    // failed.
    Note("FAULT: " + fault);
    if (!HasFailed()) _fault = fault;
}

std::string Journal::LastLines() const {
    std::string text;
    for (const std::string& line : _lines) text += "\n" + line;
    return text;
}

}  // namespace player
