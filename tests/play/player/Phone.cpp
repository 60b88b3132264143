/*
 * Runs the game through one driver after another on the same data folder, and gives each driver
 * its own InterfaceWatch and Ledger, which report to the one journal.
 */
#include "play/player/Phone.h"

#include "platform/files/Files.h"
#include "play/player/Ledger.h"

namespace player {

Phone::Phone(drive::Options options, Journal& journal) : _options(std::move(options)), _journal(journal) {
    _options.dataDir = _folder.Path();
    _options.configUrl = "file://" + _folder.Path() + "/" + ConfigFile;
    Start();
}

void Phone::Restart(double secondsAway) {
    _options.now = _driver->Now() + secondsAway;
    ++_options.seed;
    // The old driver goes before Start builds the next, or both would be alive at once on one
    // folder.
    _driver.reset();
    Start();
}

void Phone::Start() {
    ++_runs;
    _driver = std::make_unique<drive::Driver>(_options);
    _driver->Device().remoteConfig.holdAnswer = true;

    engine::Object& observers = _driver->World().Scenes().Persistent().AddRoot("Observers");
    _watch = &observers.Add<InterfaceWatch>(_journal);
    const engine::Handle<Ledger> ledger = observers.Add<Ledger>(_journal);
    _driver->Device().analytics.onEvent = [this, ledger](std::string_view event, const auto& parameters) {
        if (event != "click_money" && event != "task_upgrade") _journal.Note("event " + std::string(event));
        // The handle is tested, so that an event that comes after the ledger is gone is not passed
        // to it.
        if (ledger) ledger->Record(event, parameters);
    };
}

void Phone::WriteFile(const std::string& name, std::string_view text) const {
    platform::ReplaceFile(_folder.Path() + "/" + name, text);
}

}  // namespace player
