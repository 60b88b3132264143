#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bench/Saves.h"
#include "play/player/ScriptedPlayer.h"

namespace bench {

// A run of the real game from a save, whose frames can be drawn and timed. What goes wrong throws std::runtime_error.
class Run {
public:
    using FrameListener = std::function<void(double milliseconds)>;

    static bool IsLastCustomer();
    static bool IsGameFinished();
    static bool IsLoading();  // the title screen or a loading overlay is up

    Run(const std::string& saves, Save save);

    // From now on one frame in `every` is drawn, to its last pixel. The listener hears how long each frame took.
    void Draw(int every, FrameListener listener = {});

    void ReachMainScreen();  // through the title and whatever popups greet the player
    void PlayUntil(const std::function<bool()>& done, const player::Habits& habits = {});
    bool Reaches(std::string_view pathEnd) const { return Control(pathEnd).has_value(); }
    void Tap(std::string_view pathEnd, double thenSeconds);
    void HoldCard();
    void KeepCardBuying();  // call it often: it pays, and takes back levels so that the card never runs out

    drive::Driver& Driver() { return _driver; }
    const std::string& DataFolder() const { return _folder.Path(); }

private:
    std::optional<engine::Look::Control> Control(std::string_view pathEnd) const;

    CopyOfSave _folder;
    drive::Driver _driver;
    int _heldTask = 0;
};

}  // namespace bench
