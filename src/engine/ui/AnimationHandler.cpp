#include "engine/ui/AnimationHandler.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"

namespace engine {

using enum EVENT_ANIMATION;

void AnimationHandler::FirstFrame() {
    if (!Owner().Get<Button>() || !Owner().Get<ClipPlayer>()) return;
    const auto trigger = [this]() -> EventTrigger& {
        auto* present = Owner().Get<EventTrigger>();
        return present ? *present : Owner().Add<EventTrigger>();
    };
    if (m_animationData.contains(BUTTON_DOWN)) trigger().onPointerDown.Add(*this, &AnimationHandler::PointerDown);
    if (m_animationData.contains(BUTTON_CLICKED))
        trigger().onPointerClick.Add(*this, &AnimationHandler::PointerClicked);
}

void AnimationHandler::MoveOnscreen() {
    ++_timesShown;
    _hiding = false;
    Owner().SetActive(true);
    const ClipRef fadeIn = Play(FADEIN);
    if (!fadeIn) return;
    const auto idle = [this, showing = _timesShown] {
        if (showing == _timesShown && !_hiding) Play(IDLE);
    };
    Timer::DelayedCall(fadeIn->length, idle, this);
}

void AnimationHandler::MoveOffscreen() {
    if (_hiding) return;  // some callers ask every frame, which would keep the clip on its first frame
    if (!Owner().ActiveInScene())
        Owner().SetActive(false);
    else if (Owner().Get<ClipPlayer>() && m_animationData.contains(FADEOUT))
        PlayThenHide(FADEOUT);
    else
        Timer::AtEndOfFrame(Hide(), this);
}

// A hide is not lost when an ancestor is switched off halfway through it.
void AnimationHandler::Deactivated() {
    if (std::exchange(_hiding, false)) Owner().SetActive(false);
}

ClipRef AnimationHandler::Play(EVENT_ANIMATION slot) {
    auto* player = Owner().Get<ClipPlayer>();
    const auto entry = m_animationData.find(slot);
    if (!player || entry == m_animationData.end()) return nullptr;
    player->Play(entry->second);
    return entry->second;
}

void AnimationHandler::PlayThenHide(EVENT_ANIMATION slot) {
    if (const ClipRef clip = Play(slot)) Timer::DelayedCall(clip->length, Hide(), this);
}

// A deactivation that is void once the object has been shown again.
Action AnimationHandler::Hide() {
    _hiding = Owner().ActiveInScene();
    return [this, showing = _timesShown] {
        if (showing == _timesShown) Owner().SetActive(false);
    };
}

}  // namespace engine
