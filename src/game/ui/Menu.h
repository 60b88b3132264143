#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Object.h"

namespace game {

// The base of every screen and popup: shows and hides its object with optional clips, and counts the menus on screen.
class Menu : public engine::Component {
public:
    static int OnscreenCount();

    virtual void Init() {}
    virtual void OnBack() {}
    virtual void MoveOffscreen(engine::Action finish = {});  // a given `finish` replaces the deactivation
    virtual void MoveOnscreen(bool autokill = false);        // also cancels a pending hide
    virtual void PostLoadScene() {}

    // From the press that closes the menu until it is gone. Buttons refuse input meanwhile.
    bool IsMovingOff() const { return _closing || _hidePending; }
    // For whoever shows the menu by activating it: keeps one that is moving off, as if it had been shown afresh.
    void CancelHide();

    bool checkShowScreen = true;  // takes part in the count
    engine::ClipRef m_fadeIn;     // both are played on the object's ClipPlayer
    engine::ClipRef m_fadeOut;

protected:
    void Activated() override {}
    void Deactivated() override;

    // What a closing button does: runs `action`, then moves off unless the action has shown this menu again.
    // Does nothing while the menu is already moving off.
    void RunThenMoveOff(const engine::Action& action);
    bool ForgetHide();  // true when it was moving off; an override of Deactivated that skips the base calls this

private:
    void ScheduleHide(engine::Action finish);

    engine::Handle<engine::ClipPlayer> _animation;
    unsigned _showing = 0;  // a hide that was asked for during an earlier showing is void
    bool _autokill = false;
    bool _showScreenChecked = false;
    bool _closing = false;
    bool _hidePending = false;
};

}  // namespace game
