#pragma once

#include <string>

#include "engine/graphics/Sprite.h"
#include "game/activities/trivia/TriviaWalk.h"
#include "game/ui/AdsPopupMenu.h"

namespace engine {
class Image;
}

namespace game {

// A fan's question with two answers, then the explanation and the payment. Of its claims and its close, one runs.
class TriviaPopMenu : public AdsPopupMenu {
public:
    enum class TriviaEvent {
        trivia_tap,
        trivia_claim,
        trivia_answer,
        trivia_close,
        trivia_correct,
        trivia_incorrect,
        trivia_claim_ads,
    };
    static constexpr size_t ValueFormatStringLength = 20;
    static constexpr size_t DeltaFormatStringLength = 5;

    // Whether the two answers are short enough to be written in capitals.
    static bool CheckFormatStringAnswer(std::string_view correct, std::string_view wrong);

    void Setup(double correct, double incorrect, double extraCorrect, double extraIncorrect,
               std::function<void(double)> claimed, engine::Action close);
    void AnswerClicked(bool correct);
    void ClaimedClicked();
    void ClaimedExtraClicked();
    void CloseClicked();

    engine::Handle<engine::Object> goQuestion;
    engine::Handle<engine::Object> goResult;
    engine::Handle<engine::Text> txtFanName;
    engine::Handle<engine::Text> txtQuestion;
    engine::Handle<engine::Text> txtExplanation;
    engine::Handle<engine::Text> txtMoney;
    engine::Handle<engine::Text> txtExtraMoney;
    engine::Handle<engine::Text> txtTitleResult;  // its colour in the scene is that of a right answer
    engine::Handle<engine::Button> btnCorrect;    // both have a text "txtText" below them
    engine::Handle<engine::Button> btnWrong;
    engine::Handle<engine::Image> imgAvatar;
    engine::Handle<engine::Image> imgEmo;
    engine::Handle<engine::Image> imgResult;
    engine::SpriteRef spriteCorrect;
    engine::SpriteRef spriteIncorrect;
    engine::Color incorrectColor{1};
    std::string strTitleCorrect = "CONGRATULATIONS";
    std::string strTitleFail = "OH NOOOO";
    std::string strEmoCorrect = "Care";
    std::string strEmoIncorrect = "Sad";

private:
    enum class Stage { Closed, Asking, Answered };

    void Created() override;
    void EnterStage(Stage stage);
    void Leave();
    void ShowQuestion(const Trivia& trivia);
    void ShowResult();
    void Pay(double amount);
    double Reward() const { return isCorrect ? rewardCorrect : rewardInCorrect; }
    double RewardExtra() const { return isCorrect ? rewardExtraCorrect : rewardExtraInCorrect; }
    void Send(TriviaEvent event) const;

    TriviaWalk _walk;
    Stage _stage = Stage::Closed;
    bool isCorrect = false;
    double rewardCorrect = 0;
    double rewardInCorrect = 0;
    double rewardExtraCorrect = 0;
    double rewardExtraInCorrect = 0;
    std::function<void(double)> onClaimed;
    engine::Action onClose;
    engine::Color correctColor{1};
};

}  // namespace game
