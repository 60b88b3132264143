#pragma once

#include "game/ui/Menu.h"

namespace engine {
class Text;
}

namespace game {

// A menu with an input guard after each activation and a tap-to-continue countdown.
class PopupMenu : public Menu {
public:
    static bool AllowCountDown();  // while false, running countdowns stand still
    static void SetAllowCountDown(bool allow);

    void OnBack() override { MoveOffscreen(); }
    virtual void UpdateValue(int /*value*/) {}
    virtual void Clear() {}

    float TimeDelay() const { return timePopupDelay; }
    void ResetTime() { _timeRemaining = timePopupDelay; }
    void PlayCountDownHide();  // presses back when it runs out; only with a tips text
    void StopCountDownHide() { _autoHideRoutine.Stop(); }

    float timePopupDelay = 0.7f;  // length of the input guard
    engine::Handle<engine::Text> m_tipsTxt;

protected:
    void Activated() override { ResetTime(); }
    void Deactivated() override;
    void FrameStep() override;

    bool AcceptsInput() const { return _timeRemaining <= 0 && !IsMovingOff(); }

    float _timeRemaining = 0;  // of the input guard; runs on below 0

private:
    engine::Routine CountDown();

    engine::RoutineHandle _autoHideRoutine;
};

}  // namespace game
