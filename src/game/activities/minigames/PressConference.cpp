/*
 * Runs an interview question by question and offers a reward for the points collected. Show loads
 * the questions and has to come before PostLoadRoomScene, which seats the character and opens the
 * first question, or goes straight to the reward if there are none. QuestionSelected then scores
 * the answer and starts the reaction, and a timer leads to EndReaction, which asks the next
 * question or ends with the reward. The current question, the answer's ID and the asking flag
 * carry the state between these steps.
 */
#include "game/activities/minigames/PressConference.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Timer.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/activities/minigames/TextTimerPopupMenu.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/services/SoundHandler.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/tutorial/TutorialKeys.h"
#include "game/ui/AdsPopupMenu.h"
#include "game/ui/OptionalPopupMenu.h"

namespace game {

void PressConference::RemoteConfigUpdate(bool /*isOnline*/) {
    const engine::Json answer =
        Hub().GameConfigManager().GetConfigValue(GameMiniManager::ConfigKey, "answer", engine::Json::OfText(""), false);
    // Entries are overwritten one by one, so a grade that the configuration doesn't name keeps the
    // points it had, at first 3, 2 or 1.
    for (const auto& [id, points] : answer.Members()) _answerReward[id] = points.Int();
}

void PressConference::Show(int count, double incomePerSecond, double incomePerSecondExtra, const std::string& customer,
                           int milestone, int reactionNumber, const std::function<void(bool)>& /*finish*/) {
    Begin(count, incomePerSecond, incomePerSecondExtra);
    _currentQuestion = 0;
    _reactionNumber = reactionNumber;
    _question = InterviewDatabase::GetQuestion(customer, milestone, count);
    m_questionPopup->SetListener([this](int index) { QuestionSelected(index); }, {}, {});

    if (engine::TheDevice().preferences.Has(TutorialKeys::Interview)) return;
    Hub().GameTutorialManager().AddInterviewTutorial(questionTrans, 2);
    Hub().GameTutorialManager().AddInterviewTutorial(contentTrans, 3);
}

void PressConference::PostLoadRoomScene(const std::string& /*sceneName*/) {
    RemoteConfigUpdate(false);
    engine::Object* seat = engine::Find("PlayerPosition");
    // Without a seat neither a question nor the reward is opened from here.
    if (!seat) return;
    PlaceCharacter(seat, true);
    if (const engine::Object* crowd = engine::Find("NPC_Crowds")) _reaction = crowd->Get<engine::Animator>();
    if (_question.empty())
        ShowReward();
    else
        ShowQuestionPopup();
}

void PressConference::Hide() {
    MinigameBase::Hide();
    PlaceCharacter(_characterParent, false);
}

void PressConference::PlaceCharacter(engine::Object* parent, bool sitting) {
    if (!_character || !parent) return;
    _character->SetParent(*parent);
    // Placement is reset after the change of parent, so the figure sits exactly at its new parent.
    // Hide uses the same path to put it back under _characterParent, no longer sitting.
    _character->position = engine::Vec3(0);
    _character->rotation = engine::NoRotation;
    if (_characterAnimator) _characterAnimator->SetBool("isSitting", sitting);
}

std::string PressConference::Info() const {
    return _question.empty() ? std::string() : _question[_currentQuestion]->ID();
}

void PressConference::ShowQuestionPopup() {
    _isAsking = true;
    engine::RectOf(m_questionPopup->Owner()).anchoredPosition.y = 0;
    m_questionPopup->MoveOnscreen();
    const InterviewQuestionDataSet& question = *_question[_currentQuestion];
    std::vector<std::string> answers;
    for (const AnswerID& answer : question.Answers) answers.push_back(answer.Answer);
    m_questionPopup->SetText(question.Question(), answers);
}

void PressConference::QuestionSelected(int index) {
    // Only one answer per question counts. The flag drops below and rises again in
    // ShowQuestionPopup, so a tap during the reaction is ignored.
    if (!_isAsking) return;
    if (GameMiniManager::ShowTutorial()) {
        GameTutorialManager& tutorial = Hub().GameTutorialManager();
        // The tap is dropped while the flag is still set, so the question stays open and can be
        // answered once the tutorial has gone.
        if (tutorial.IsTutorialShowing()) return;
        tutorial.DropMinigameTutorial();  // it waits at a step that the player has already passed
    }
    _isAsking = false;
    m_questionPopup->MoveOffscreen();

    const InterviewQuestionDataSet& question = *_question[_currentQuestion];
    const auto chosen = static_cast<size_t>(index);
    // A negative index turns into a huge number in the cast, so it fails the range test just like
    // one past the last answer, and nothing is read out of bounds.
    _currentAnswerID = chosen < question.Answers.size() ? question.Answers[chosen].ID : std::string();
    // An ID without an entry leaves the total as it was. The sum is formed in double, so the
    // addition itself cannot overflow an int.
    if (const auto points = _answerReward.find(_currentAnswerID); points != _answerReward.end())
        _totalReward = engine::TruncateToInt(static_cast<double>(_totalReward) + points->second);
    React();
    Hub().GameAnalyticsManager().ConferenceAnswer(question.ID(), _currentAnswerID);
    Applaud();
    engine::Timer::DelayedCall(
        m_reactionPopup->TimeDelay(), [this] { EndReaction(); }, this);
}

void PressConference::React() {
    const int slots = static_cast<int>(m_reactionPopup->optionals.size());  // further lines would not be shown
    std::vector<std::string> lines = InterviewDatabase::GetReaction(_currentAnswerID, std::min(_reactionNumber, slots));
    // The configured text holds a backslash followed by an n, which is turned into a real line
    // break here. After the last question the text stays empty, and no announcement is shown.
    const std::string next = HasNextQuestion() ? engine::ReplaceAll(m_nextQuestion, "\\n", "\n") : std::string();
    if (m_nextQuestionLine) {
        m_nextQuestionLine->SetActive(!next.empty());
        if (auto* text = m_nextQuestionLine->GetBelow<engine::Text>()) text->SetText(next);
    } else if (!next.empty()) {
        lines.push_back(next);
    }
    m_reactionPopup->Set(lines);
    m_reactionPopup->MoveOnscreen();
    SetCrowdReacting(true);
}

void PressConference::SetCrowdReacting(bool reacting) {
    // The answer's ID doubles as the name of the animator's flag. It must not change between the
    // call that sets the flag and the one in EndReaction that clears it, and _isAsking ensures
    // this by blocking answers meanwhile.
    if (_reaction) _reaction->SetBool(_currentAnswerID, reacting);
}

void PressConference::Applaud() {
    // A sound plays when its object is shown, so all are hidden first. Otherwise the same grade
    // twice in a row would find its object already active.
    for (const auto& clap : m_ClapSounds) clap->Owner().SetActive(false);
    // Any ID other than "Good" or "Medium" falls to index 0. at() throws if the list is too short
    // for the grade.
    const size_t grade = _currentAnswerID == "Good" ? 2 : _currentAnswerID == "Medium" ? 1 : 0;
    m_ClapSounds.at(grade)->Owner().SetActive(true);
}

void PressConference::EndReaction() {
    // This comes before the next question, while _currentAnswerID still names the flag that was
    // set.
    SetCrowdReacting(false);
    if (!m_reactionPopup->IsMovingOff()) m_reactionPopup->MoveOffscreen();
    // With three questions, index 2 is the last, as 2 + 1 is not below 3, and the reward follows.
    if (!HasNextQuestion()) return ShowReward();
    ++_currentQuestion;
    ShowQuestionPopup();
}

void PressConference::ShowReward() {
    m_questionPopup->Clear();
    _totalReward = std::max(_totalReward, 0);  // an answer may cost points, but a fee never costs money
    OfferReward(*m_rewardPopup, Hub().GameMiniManager().GetMinigameName(), "");
    m_rewardPopup->MoveOnscreen();
}

void PressConference::HideRewardPopup() {
    m_rewardPopup->MoveOffscreen();
}

}  // namespace game
