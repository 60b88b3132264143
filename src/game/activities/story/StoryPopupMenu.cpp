/*
 * Plays numbered full-screen animations one at a time and lets a button hurry them along.
 * ShowStory activates one screen, fires its trigger and clears _finishStory, which the animation's
 * event or a press sets again. Once it is set, a press goes on to the next screen or, at the end
 * of a sequence, closes the popup and runs the stored callback.
 */
#include "game/activities/story/StoryPopupMenu.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/device/Preferences.h"
#include "engine/scene/World.h"
#include "engine/ui/AnimationTriggerEvent.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/tutorial/TutorialKeys.h"
#include "game/ui/MenuManager.h"

namespace game {
namespace {

bool RunsOn(int screen) {
    return screen == 0 || screen == 1 || screen == 2 || screen == 5;
}

}  // namespace

void StoryPopupMenu::Init() {
    // ShowStory calls this too, so the guard keeps the event and skip handlers from being added
    // twice.
    if (std::exchange(_inited, true)) return;
    for (const auto& screen : listStoryAnimator) {
        if (auto* events = screen->Owner().Get<engine::AnimationTriggerEvent>())
            events->AddAnimationEvent(animationEvtName, *this, &StoryPopupMenu::FinishStory);
        screen->Owner().SetActive(false);
    }
    if (skipBtn) skipBtn->onClick.Add(*this, &StoryPopupMenu::HandleSkip);
}

void StoryPopupMenu::ShowStory(int storyIdx, engine::Action hidePopupCB) {
    MoveOnscreen();
    Init();
    // An index out of range leaves this at -1, and the next press then closes the popup.
    _currentStoryIdx = -1;
    if (hidePopupCB) _hideCB = std::move(hidePopupCB);
    for (const auto& screen : listStoryAnimator) screen->Owner().SetActive(false);
    if (storyIdx < 0 || storyIdx >= std::ssize(listStoryAnimator)) return;

    engine::Animator& screen = *listStoryAnimator[static_cast<size_t>(storyIdx)];
    // Triggers count from 1, screens from 0: screen 0 fires "s1".
    const std::string trigger = "s" + std::to_string(storyIdx + 1);
    screen.Owner().SetActive(true);
    screen.ResetTrigger(trigger);
    screen.SetTrigger(trigger);
    engine::TheDevice().preferences.SetInt(TutorialKeys::StoryScreen(storyIdx), 1);
    _finishStory = false;
    _currentStoryIdx = storyIdx;
}

void StoryPopupMenu::HandleSkip() {
    if (IsMovingOff()) return;
    if (_currentStoryIdx >= 0 && !_finishStory) {
        // Set by hand, so the next press goes on whether or not the jump below fires the
        // animation's event.
        _finishStory = true;
        engine::Animator& screen = *listStoryAnimator[static_cast<size_t>(_currentStoryIdx)];
        screen.Advance(screen.CurrentStateLength());
    } else if (RunsOn(_currentStoryIdx)) {
        ShowStory(_currentStoryIdx + 1, {});
    } else {
        Close();
    }
}

// The interface comes back before the callback runs: what that starts, a dialogue say, may want it hidden again.
void StoryPopupMenu::Close() {
    Hub().MenuManager().DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, false, false, true);
    // The exchange empties _hideCB, so a callback serves one closing only.
    RunThenMoveOff(std::exchange(_hideCB, {}));
}

}  // namespace game
