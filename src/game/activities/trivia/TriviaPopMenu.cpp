/*
 * Asks one trivia question, shows whether the answer was right and pays the reward. Setup stores
 * the rewards and callbacks and enters Asking; an answer leads to Answered, and a payment or a
 * close to Closed. The handlers test this stage before they act, so answers count only in Asking
 * and claims only in Answered. _walk holds the current question, is told how it went, and supplies
 * the id sent with each event.
 */
#include "game/activities/trivia/TriviaPopMenu.h"

#include <algorithm>
#include <array>

#include "engine/base/Currency.h"
#include "engine/base/Strings.h"
#include "engine/device/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/activities/live/LiveSprites.h"
#include "game/content/LiveDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/services/GameAdsManager.h"
#include "game/services/GameAnalyticsManager.h"

namespace game {
namespace {

void ShowAnswer(engine::Button& button, const std::string& answer, bool inCapitals) {
    button.Owner().Child("txtText")->Get<engine::Text>()->SetText(inCapitals ? engine::ToUpper(answer) : answer);
}

}  // namespace

// Decides whether both answers are short enough for capitals, counting decoded characters rather
// than bytes, so accented letters weigh no more than plain ones. If the two constants were 10 and
// 5, lengths of 8 and 14 would pass, but 8 and 16 would not.
bool TriviaPopMenu::CheckFormatStringAnswer(std::string_view correct, std::string_view wrong) {
    // The braces matter: minmax over a list returns values, while the form with two arguments
    // would return references to temporaries that are gone by the next line.
    const auto [shorter, longer] = std::minmax({engine::DecodeUtf8(correct).size(), engine::DecodeUtf8(wrong).size()});
    return shorter <= ValueFormatStringLength && longer <= ValueFormatStringLength + DeltaFormatStringLength;
}

void TriviaPopMenu::Created() {
    // The title's own colour serves for right answers, so it is saved before ShowResult can paint
    // over it.
    correctColor = txtTitleResult->GetColor();
}

void TriviaPopMenu::Setup(double correct, double incorrect, double extraCorrect, double extraIncorrect,
                          std::function<void(double)> claimed, engine::Action close) {
    rewardCorrect = correct;
    rewardInCorrect = incorrect;
    rewardExtraCorrect = extraCorrect;
    rewardExtraInCorrect = extraIncorrect;
    onClaimed = std::move(claimed);
    onClose = std::move(close);

    const LiveName fan = LiveDatabase::GetRandomName();
    txtFanName->SetText(fan.Name);
    ShowViewerAvatar(*imgAvatar, fan.Sprite);
    ShowQuestion(_walk.Ask());
    isCorrect = false;
    EnterStage(Stage::Asking);
}

void TriviaPopMenu::EnterStage(Stage stage) {
    _stage = stage;
    goQuestion->SetActive(stage == Stage::Asking);
    goResult->SetActive(stage == Stage::Answered);
    imgEmo->Owner().SetActive(stage == Stage::Answered);
    ShowBackButton();
}

void TriviaPopMenu::ShowQuestion(const Trivia& trivia) {
    Send(TriviaEvent::trivia_tap);
    txtQuestion->SetText(trivia.question);
    const bool inCapitals = CheckFormatStringAnswer(trivia.correct, trivia.wrong);
    ShowAnswer(*btnCorrect, trivia.correct, inCapitals);
    ShowAnswer(*btnWrong, trivia.wrong, inCapitals);
    // An odd draw puts the right answer last and an even one first, so its place gives nothing
    // away.
    if (engine::TheDevice().random.Range(0, 100) % 2 == 1)
        btnCorrect->Owner().MoveToLast();
    else
        btnCorrect->Owner().MoveToFirst();
}

void TriviaPopMenu::AnswerClicked(bool correct) {
    // A second click, on either button, arrives in Answered and is dropped, so a question is
    // scored once.
    if (_stage != Stage::Asking) return;
    Send(TriviaEvent::trivia_answer);
    isCorrect = correct;
    if (correct) {
        Hub().GameState().userProperties.IncreaseCorrectTriviaTimes(1);
        Hub().GameState().AddAskedTriviaID(_walk.AnswerRight());
    } else {
        _walk.AnswerWrong();
    }
    ShowResult();
}

void TriviaPopMenu::ShowResult() {
    EnterStage(Stage::Answered);
    Send(isCorrect ? TriviaEvent::trivia_correct : TriviaEvent::trivia_incorrect);
    txtTitleResult->SetColor(isCorrect ? correctColor : incorrectColor);
    txtTitleResult->SetText(engine::ToUpper(isCorrect ? strTitleCorrect : strTitleFail));
    imgResult->SetSprite(isCorrect ? spriteCorrect : spriteIncorrect);
    txtExplanation->SetText(isCorrect ? _walk.Current().explanationCorrect : _walk.Current().explanationWrong);
    ShowReaction(*imgEmo, isCorrect ? strEmoCorrect : strEmoIncorrect);
    txtMoney->SetText(engine::Currency::KiloFormat(Reward()));
    txtExtraMoney->SetText(engine::Currency::KiloFormat(RewardExtra()));
}

void TriviaPopMenu::ClaimedClicked() {
    if (_stage != Stage::Answered) return;
    OnBack();
    Send(TriviaEvent::trivia_claim);
    Pay(Reward());
}

void TriviaPopMenu::ClaimedExtraClicked() {
    if (_stage != Stage::Answered) return;
    Send(TriviaEvent::trivia_claim_ads);
    // The stage stays at Answered while the video runs. Pay tests it again, as the popup may have
    // been closed or paid out by the time the callback comes.
    Hub().GameAdsManager().ShowRewardedVideo([this] { Pay(RewardExtra()); });
}

void TriviaPopMenu::Pay(double amount) {
    if (_stage != Stage::Answered) return;
    // Leaving first sets Closed, so a later call to Pay finds the stage changed and pays nothing.
    Leave();
    engine::Invoke(onClaimed, amount);
}

void TriviaPopMenu::CloseClicked() {
    if (_stage == Stage::Closed) return;
    Leave();
    // A close pays nothing, but the owner still has to hear of it to restart its countdown.
    engine::Invoke(onClose);
    _walk.PutBack();
    Send(TriviaEvent::trivia_close);
}

void TriviaPopMenu::Leave() {
    _stage = Stage::Closed;
    if (!IsMovingOff()) MoveOffscreen();
}

void TriviaPopMenu::Send(TriviaEvent event) const {
    // Indexed by the value of the event, so the order must match TriviaEvent, and a new event
    // needs its name in the same place.
    static constexpr std::array Names{"trivia_tap",     "trivia_claim",     "trivia_answer",   "trivia_close",
                                      "trivia_correct", "trivia_incorrect", "trivia_claim_ads"};
    Hub().GameAnalyticsManager().Trivia(Names[static_cast<size_t>(event)], _walk.Current().id);
}

}  // namespace game
