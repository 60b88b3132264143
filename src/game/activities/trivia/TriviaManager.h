#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace game {

class TriviaPopMenu;

// The trivia button, its timer and the configuration that switches it on.
class TriviaManager : public engine::Component {
public:
    void RemoteConfigUpdate(bool isOnline);
    void CheckTriviaAvailable();  // shows the button if there is something to ask
    void TriviaClicked();
    bool IsEnabled() const { return enable; }  // the configuration switches it on

    engine::Handle<engine::Button> btnTrivia;

private:
    void FirstFrame() override;
    void FrameStep() override;

    void Init();
    void ShowTriviaPopMenu();
    void Claimed(double earning);
    void RestartTimer();
    void ShowButton(bool show);

    float configRight = 10;  // both in seconds of income
    float configWrong = 1;
    std::string type = "B";
    float countdown = 15;
    bool enable = false;
    int mileStoneCheckTrivia = 1;
    float timer = 0;
    bool isAutoShow = false;
    bool isSendEvent = false;
    engine::Handle<TriviaPopMenu> triviaPopMenu;
};

}  // namespace game
