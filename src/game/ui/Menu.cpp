/*
 * Shows and hides a menu's object, and lets side tutorials run only while no counted menu is on
 * screen. MoveOnscreen voids a pending hide, activates the object and counts it; MoveOffscreen
 * lowers the count at once but deactivates only after the fade, or at the end of the frame without
 * one. ForgetHide advances `_showing`, by which a late completion knows that it is void.
 */
#include "game/ui/Menu.h"

#include "engine/scene/Timer.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameManager.h"
#include "game/tutorial/GameTutorialManager.h"

namespace game {

namespace {

struct Onscreen {
    int count = 0;
};

void AllowSideTutorials(bool allow) {
    if (GameManager::Exists()) Hub().GameTutorialManager().showTutorialDynamic = allow;
}

void SetInteractable(const engine::Object& object, bool interactable) {
    if (auto* group = object.Get<engine::CanvasGroup>()) group->interactable = interactable;
}

}  // namespace

int Menu::OnscreenCount() {
    return engine::RunState<Onscreen>().count;
}

void Menu::MoveOnscreen(bool autokill) {
    _autokill = autokill;
    const bool wasLeaving = ForgetHide();
    Owner().SetActive(true);
    // A menu caught on its way out is still active, so its activation hook is called by hand to
    // start it afresh.
    if (wasLeaving) Activated();
    _animation = Owner().Get<engine::ClipPlayer>();
    if (_animation) _animation->Play(m_fadeIn);
    if (checkShowScreen && !_showScreenChecked) {
        _showScreenChecked = true;
        ++engine::RunState<Onscreen>().count;
    }
    AllowSideTutorials(false);
}

void Menu::MoveOffscreen(engine::Action finish) {
    if (Owner().ActiveInScene()) ScheduleHide(std::move(finish));
    if (checkShowScreen && _showScreenChecked) {
        _showScreenChecked = false;
        --engine::RunState<Onscreen>().count;
    }
    if (OnscreenCount() == 0) AllowSideTutorials(true);
}

void Menu::ScheduleHide(engine::Action finish) {
    const bool fades = _animation && m_fadeOut;
    // A repeated request must not restart the fade that is already playing.
    if (fades && !_hidePending) _animation->Play(m_fadeOut);
    _hidePending = true;
    SetInteractable(Owner(), false);

    auto complete = [this, showing = _showing, finish = std::move(finish)] {
        // If the hide was asked for in showing 3 and the menu has been shown again since,
        // `_showing` is at least 4 and this does nothing.
        if (showing != _showing) return;
        // Cleared before `finish` runs, so that `finish` may show the menu again without being
        // undone here.
        ForgetHide();
        if (finish)
            finish();
        else
            Owner().SetActive(false);
    };
    if (fades)
        engine::Timer::DelayedCall(m_fadeOut->length, std::move(complete), this);
    else
        engine::Timer::AtEndOfFrame(std::move(complete), this);
}

void Menu::CancelHide() {
    if (!ForgetHide()) return;
    Activated();
    if (auto* player = Owner().Get<engine::ClipPlayer>()) player->Play(m_fadeIn);
}

bool Menu::ForgetHide() {
    const bool wasLeaving = IsMovingOff() && Owner().ActiveInScene();
    if (_hidePending) SetInteractable(Owner(), true);
    _closing = _hidePending = false;
    ++_showing;
    return wasLeaving;
}

void Menu::RunThenMoveOff(const engine::Action& action) {
    if (IsMovingOff()) return;
    // Set before the action, so that a second press during it is refused.
    _closing = true;
    const unsigned showing = _showing;
    engine::Invoke(action);
    // A changed `_showing` alone is not enough, since deactivation advances it too; the object
    // must also be active.
    const bool shownAgain = showing != _showing && Owner().ActiveInScene();
    if (shownAgain) return;
    _closing = false;
    MoveOffscreen();
}

void Menu::Deactivated() {
    ForgetHide();
    if (_autokill) Owner().Destroy();
}

}  // namespace game
