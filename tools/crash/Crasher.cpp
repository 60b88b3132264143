/*
 * Runs the game once per call, ends it by a planned kill or by SIGTERM, and gathers whatever is
 * wrong with the data folder as a list of faults. While the game runs, a SaveWatch reports the
 * steps of each write, and a save is read back once it has been renamed into place. The times of
 * play read this way are compared with each other, with the save left at the end and with the one
 * the run started on. That last one is kept in _lastPlayed from kill to kill, so the runs depend
 * on their order and must share one folder.
 */
#include "crash/Crasher.h"

#include <fmt/core.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "crash/GameProcess.h"
#include "engine/base/Json.h"
#include "game/core/SaveFormat.h"
#include "platform/files/Files.h"

namespace crash {
namespace {

using namespace std::chrono_literals;

constexpr const char* SaveName = "game-save.json";
constexpr std::string_view SetAsideName = "game-save.json.bad";  // and .bad.1 and so on
constexpr auto LongestWait = 60s;  // for a save, on a machine that is busy with other things

double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// The keys that every save holds.
std::vector<std::string> WholeSaveKeys() {
    // Writes a fresh SaveData with the game's own writer and takes its top-level keys, so the list
    // follows the save format without being kept by hand.
    std::vector<std::string> keys;
    for (const auto& [key, value] : engine::Json::Parse(game::WriteSave(game::SaveData(0))).Members())
        keys.push_back(key);
    return keys;
}

}  // namespace

Crasher::Crasher(std::string program, std::string dataFolder, std::string logFile)
    : _program(std::move(program)), _folder(std::move(dataFolder)), _log(std::move(logFile)) {
    // A missing save is fine and means a new game. One that cannot be read throws, since later
    // runs would have nothing sound to be compared with.
    std::filesystem::create_directories(_folder);
    std::vector<std::string> faults;
    _lastPlayed = ReadPlayed(faults, "before the first start");
    if (!faults.empty()) throw std::runtime_error(faults.front());
}

Outcome Crasher::Kill(const Plan& plan) {
    Outcome outcome;
    // Watching begins before the game starts, so that its first write cannot be missed and the
    // count of writes is right.
    SaveWatch watch(_folder, SaveName);
    const Moment start = std::chrono::steady_clock::now();
    GameProcess game(_program, _folder, _log);
    std::vector<SaveSeen> seen;

    for (int writes = 0;;) {
        // Both deadlines count from the start of the run and not from the last event, so a plan
        // for write 3 needs all three writes within the 60 s.
        const auto event = watch.Next(plan.anyMoment ? start + *plan.anyMoment : start + LongestWait);
        // With anyMoment, running out of time is the plan itself and no fault.
        if (!event && !plan.anyMoment) outcome.faults.push_back("no save was written in a minute");
        if (!event) break;
        // A write is counted when its copy is opened, so its later steps carry the same number.
        // For write 2 and Renamed, the loop passes the first rename and stops at the one after the
        // second opening.
        writes += event->step == Step::Opened ? 1 : 0;
        // Comes before the save is read, because reading would lengthen the delay that was drawn.
        // A rename that is the target is therefore not added to seen, and its save is read only
        // after the kill.
        if (!plan.anyMoment && writes == plan.write && event->step == plan.step) {
            std::this_thread::sleep_for(plan.delay);
            break;
        }
        if (event->step == Step::Renamed) {
            if (const auto played = ReadPlayed(outcome.faults, "while the game ran"))
                seen.push_back({event->at, *played});
        }
        if (!game.Running()) break;
    }
    const Moment killedAt = std::chrono::steady_clock::now();
    game.Stop(SIGKILL);
    // Stop sends nothing to a game that has already ended, so any other way of ending shows here.
    if (!game.EndedBy(SIGKILL)) outcome.faults.push_back("the game had ended by itself: " + LogTail());

    CheckFolder(outcome);
    outcome.played = ReadPlayed(outcome.faults, "after the kill");
    // The newest save known to have been in place: the last one seen in this run, or else the one
    // it started on. An equal time afterwards is fine, as when the kill comes before the first
    // save.
    const std::optional<double> before = seen.empty() ? _lastPlayed : seen.back().played;
    if (before && !outcome.played) outcome.faults.push_back("the save is gone");
    if (before && outcome.played && *outcome.played < *before)
        outcome.faults.push_back(
            fmt::format("the save went back from {:.2f} to {:.2f} s of play", *before, *outcome.played));
    if (!seen.empty() && outcome.played) {
        // Play never runs faster than the wall clock, so this is the most that can have been played at the kill.
        const double playedAtKill = seen.back().played + Seconds(killedAt - seen.back().at);
        // If 12.0 s of play were seen saved 2.4 s before the kill, at most 14.4 s were played;
        // finding 12.0 gives an age of 2.4, within the 3.5 allowed. The folder may hold a newer
        // save than the last one seen, so the result is kept from going below 0.
        outcome.age = std::max(0.0, playedAtKill - *outcome.played);
        if (*outcome.age > SaveInterval + SlowFrame)
            outcome.faults.push_back(fmt::format("the save was {:.2f} s of play old", *outcome.age));
    }
    CheckSeen(seen, outcome);
    // Without a readable save the old value stays, so the next run is still held to it.
    if (outcome.played) _lastPlayed = outcome.played;
    return outcome;
}

Outcome Crasher::Quit() {
    Outcome outcome;
    SaveWatch watch(_folder, SaveName);
    GameProcess game(_program, _folder, _log);
    const Moment start = std::chrono::steady_clock::now();
    std::vector<SaveSeen> seen;
    // Ends at the first save that can be read. One that cannot be read adds its fault, and the
    // wait goes on to the same deadline.
    while (seen.empty()) {
        const auto event = watch.Next(start + LongestWait);
        if (!event) {
            outcome.faults.push_back("no save was written in a minute");
            break;
        }
        if (event->step != Step::Renamed) continue;
        if (const auto played = ReadPlayed(outcome.faults, "while the game ran")) seen.push_back({event->at, *played});
    }
    game.Stop(SIGTERM);
    // An end by a signal gives -1, so it counts as a fault as well.
    if (game.ExitCode() != 0) outcome.faults.push_back("the game did not end well when asked to: " + LogTail());

    CheckFolder(outcome);
    CheckSeen(seen, outcome);
    outcome.played = ReadPlayed(outcome.faults, "after the end");
    if (!outcome.played) outcome.faults.push_back("there is no save after the end");
    return outcome;
}

// The first save of a run continues from the one it started on, and no two lie more than the interval apart.
void Crasher::CheckSeen(const std::vector<SaveSeen>& seen, Outcome& outcome) const {
    for (size_t index = 0; index < seen.size(); ++index) {
        // From a start at 10.0 s, saves at 12.9 and 15.9 give gaps of 2.9 and 3.0. A new game
        // counts from 0.
        const double from = index > 0 ? seen[index - 1].played : _lastPlayed.value_or(0);
        const double gap = seen[index].played - from;
        if (gap < 0 && index == 0) outcome.faults.push_back("the run did not start on the save");
        if (gap < 0 || gap > SaveInterval + SlowFrame)
            outcome.faults.push_back(fmt::format("two saves lie {:.2f} s of play apart", gap));
        outcome.longestGap = std::max(outcome.longestGap, gap);
    }
}

void Crasher::CheckFolder(Outcome& outcome) const {
    // Noted but not counted as a fault, since a kill during a write can leave this copy.
    outcome.leftHalfWritten = std::filesystem::exists(_folder + "/" + SaveName + ".new");
    for (const auto& file : std::filesystem::directory_iterator(_folder)) {
        const std::string name = file.path().filename();
        if (name.starts_with(SetAsideName)) outcome.faults.push_back("the save was set aside as " + name);
    }
    // Having no preferences is accepted; a file that is there must parse strictly to an object.
    if (const auto preferences = platform::ReadFile(_folder + "/preferences.json")) {
        const auto document = engine::Json::ParseStrict(*preferences);
        if (!document || !document->IsObject()) outcome.faults.push_back("the preferences are not whole");
    }
}

// Nothing returned and no new fault means there is no save. Nothing returned with a fault means
// one that is broken or lacks a key. The callers decide whether a missing save matters.
std::optional<double> Crasher::ReadPlayed(std::vector<std::string>& faults, const char* when) const {
    const auto text = platform::ReadFile(_folder + "/" + SaveName);
    if (!text) return std::nullopt;
    game::SaveData data(0);
    std::string problem;
    if (!game::ReadSave(*text, data, &problem)) {
        faults.push_back(fmt::format("{} the save does not parse: {}", when, problem));
        return std::nullopt;
    }
    const engine::Json document = engine::Json::Parse(*text);
    static const std::vector<std::string> keys = WholeSaveKeys();
    for (const std::string& key : keys) {
        if (document.Has(key)) continue;
        faults.push_back(fmt::format("{} the save lacks {}", when, key));
        return std::nullopt;
    }
    return data.TotalPlayedTime;
}

std::string Crasher::LogTail() const {
    std::string text = platform::ReadFile(_log).value_or("");
    while (text.ends_with('\n')) text.pop_back();
    // When one line is left, rfind gives npos, and npos + 1 wraps to 0, which returns the whole
    // text.
    return text.empty() ? "it printed nothing" : text.substr(text.rfind('\n') + 1);
}

}  // namespace crash
