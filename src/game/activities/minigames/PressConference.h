#pragma once

#include <map>

#include "game/activities/minigames/MinigameBase.h"
#include "game/content/InterviewDatabase.h"

namespace engine {
class Rect;
}

namespace game {

class OptionalPopupMenu;
class SoundHandler;
class TextTimerPopupMenu;

// The customer answers the press on a stage. Each answer is Good, Medium or Bad, which sets its points and the
// crowd's reaction. The room's own character is borrowed for it.
class PressConference : public MinigameBase {
public:
    void Show(int count, double incomePerSecond, double incomePerSecondExtra, const std::string& customer,
              int milestone, int reactionNumber, const std::function<void(bool)>& finish) override;
    void PostLoadRoomScene(const std::string& sceneName) override;
    void Hide() override;
    std::string Info() const override;

    void RemoteConfigUpdate(bool isOnline);  // the points of each grade; read as the scene starts
    void QuestionSelected(int index);
    void HideRewardPopup();

    engine::Handle<AdsPopupMenu> m_rewardPopup;
    engine::Handle<OptionalPopupMenu> m_questionPopup;  // its options are numbered from 0
    engine::Handle<TextTimerPopupMenu> m_reactionPopup;
    std::string m_nextQuestion;                              // follows the reactions; "\\n" breaks the line
    engine::Handle<engine::Object> m_nextQuestionLine;       // optional: says it in its own text, in the asker's voice
    std::vector<engine::Handle<SoundHandler>> m_ClapSounds;  // Bad, Medium, Good; each plays when it is shown
    engine::Handle<engine::Rect> contentTrans;               // the answers
    engine::Handle<engine::Rect> questionTrans;

private:
    void ShowQuestionPopup();
    void React();
    void Applaud();
    void SetCrowdReacting(bool reacting);
    void EndReaction();
    void ShowReward();
    void PlaceCharacter(engine::Object* parent, bool sitting);
    bool HasNextQuestion() const { return _currentQuestion + 1 < _question.size(); }

    std::vector<InterviewQuestionRef> _question;
    engine::Handle<engine::Animator> _reaction;
    size_t _currentQuestion = 0;
    std::string _currentAnswerID;
    int _reactionNumber = 0;
    bool _isAsking = false;
    std::map<std::string, int> _answerReward{{"Good", 3}, {"Medium", 2}, {"Bad", 1}};
};

}  // namespace game
