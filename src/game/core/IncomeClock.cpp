/*
 * Pays out game time in whole seconds by moving _paidUntil forward, and turns a hold into owed
 * time by moving the same mark back when it ends.
 */
#include "game/core/IncomeClock.h"

#include "engine/base/Math.h"
#include "engine/device/Clock.h"
#include "engine/scene/World.h"

namespace game {
namespace {

double RealSeconds() {
    return engine::TheDevice().clock.RealSeconds();
}

}  // namespace

int IncomeClock::TakeSeconds() {
    if (_held) {
        _lastSeenReal = RealSeconds();
        return 0;
    }
    const double now = engine::Time().game;
    if (!_paidUntil) _paidUntil = now;
    const int seconds = std::max(engine::TruncateToInt(now - *_paidUntil), 0);
    *_paidUntil += seconds;
    return seconds;
}

void IncomeClock::Hold() {
    if (_held) return;
    _held = true;
    _heldAtGame = engine::Time().game;
    _heldAtReal = _lastSeenReal = RealSeconds();
}

void IncomeClock::Release() {
    if (!_held) return;
    _held = false;
    // Whatever game time did pass meanwhile is owed already, and must not be paid twice.
    const double stoodStill = (RealSeconds() - _heldAtReal) - (engine::Time().game - _heldAtGame);
    // 30 real seconds held with 1 of game time move the mark back by 29; the one is still ahead of
    // it.
    if (_paidUntil) *_paidUntil -= std::max(stoodStill, 0.0);
}

void IncomeClock::SkipAbsence() {
    if (!_held) return;
    // Moves the hold's start past the gap since TakeSeconds last ran, so Release leaves that gap
    // out.
    _heldAtReal += RealSeconds() - _lastSeenReal;
    _lastSeenReal = RealSeconds();
}

}  // namespace game
