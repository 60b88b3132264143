#pragma once

#include <optional>

namespace game {

// Hands out the whole seconds for which idle income is owed; the fraction waits for a later frame.
class IncomeClock {
public:
    int TakeSeconds();  // once a frame; none while it is held

    // Game time stands still under a full-screen ad, so the real seconds of a hold are owed when it ends.
    bool IsRunning() const { return !_held; }
    void Hold();
    void Release();
    void SkipAbsence();  // time in the background is for the offline earnings to pay, also during a hold

private:
    std::optional<double> _paidUntil;  // game time
    bool _held = false;
    double _heldAtGame = 0;
    double _heldAtReal = 0;
    double _lastSeenReal = 0;
};

}  // namespace game
