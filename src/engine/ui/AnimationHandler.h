#pragma once

#include <map>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace engine {

class ClipPlayer;

enum class EVENT_ANIMATION { FADEIN, FADEOUT, IDLE, BUTTON_DOWN, BUTTON_CLICKED };

// Shows and hides its object with clips, which the ClipPlayer beside it plays.
class AnimationHandler : public Component {
public:
    using AnimationDictionary = std::map<EVENT_ANIMATION, ClipRef>;

    void MoveOnscreen();  // cancels a hide that is still pending
    void MoveOffscreen();
    bool IsMovingOff() const { return _hiding; }

    AnimationDictionary m_animationData;  // a slot may be absent, or hold no clip

private:
    void FirstFrame() override;
    void Deactivated() override;
    void PointerDown() { PlayThenHide(EVENT_ANIMATION::BUTTON_DOWN); }
    void PointerClicked() { PlayThenHide(EVENT_ANIMATION::BUTTON_CLICKED); }
    ClipRef Play(EVENT_ANIMATION slot);
    void PlayThenHide(EVENT_ANIMATION slot);
    Action Hide();

    unsigned _timesShown = 0;
    bool _hiding = false;
};

}  // namespace engine
