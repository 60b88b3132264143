#pragma once

#include <string>
#include <vector>

#include "game/ui/PopupMenu.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

// The full-screen story screens, in the sequences 0-1-2-3, 4 and 5-6. One press completes a screen, the next goes on.
class StoryPopupMenu : public PopupMenu {
public:
    void Init() override;
    void ShowStory(int storyIdx, engine::Action hidePopupCB);  // without a callback the stored one is kept
    void ShowStory() { ShowStory(idx, {}); }
    void HandleSkip();
    void FinishStory() { _finishStory = true; }
    bool IsScreenFinished() const { return _finishStory; }

    // Set in the scene
    std::string animationEvtName = "FinishStory";
    int idx = 0;
    engine::Handle<engine::Button> skipBtn;
    std::vector<engine::Handle<engine::Animator>> listStoryAnimator;

private:
    void Close();

    engine::Action _hideCB;
    int _currentStoryIdx = -1;
    bool _inited = false;
    bool _finishStory = false;
};

}  // namespace game
