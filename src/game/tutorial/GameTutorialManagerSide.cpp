// The side tutorials: runs of pointer steps over targets that other screens register.
#include "engine/base/Strings.h"
#include "engine/device/Preferences.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"
#include "game/activities/live/GameLiveManager.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/room/RoomManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/tutorial/TutorialKeys.h"
#include "game/ui/MenuManager.h"

namespace game {
namespace {

constexpr float SideTutorialAlpha = 0.9f;
constexpr size_t TasksBeforeReply = 6;
constexpr size_t TasksBeforeFirstDate = 12;
constexpr int FirstDateScreen = 4;
constexpr int SecondDateScreen = 5;

void MarkSeen(std::string_view preference) {
    engine::TheDevice().preferences.SetInt(preference, 1);
}

void EndReplyTutorial() {
    MarkSeen(TutorialKeys::Reply);
    GameLiveManager::SetShowTutorial(false);
}

}  // namespace

void GameTutorialManager::AddRectTutorial(engine::Rect* rect, int index, Targets& list) {
    if (!rect || index < 0) return;
    const auto place = static_cast<size_t>(index);
    if (place >= list.size()) list.resize(place + 1);
    list[place] = rect;
}

// A tutorial that is started again starts over, in place of what is left of it.
void GameTutorialManager::AddTutorial(Tutorial kind, const Targets& rects, const Lines& lines,
                                      const engine::Action& endCallback) {
    DropSteps(kind);
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto lookUp = [&rects, i] { return i < rects.size() ? rects[i].Get() : nullptr; };
        const engine::Action callBack = i + 1 == lines.size() ? endCallback : nullptr;
        _lstTutorialInfo.push_back({kind, lookUp(), lines[i], callBack, SideTutorialAlpha, lookUp});
    }
}

bool GameTutorialManager::ShowTutorialEpic() {
    const engine::Rect* first = lstRectEpicTutorial.empty() ? nullptr : lstRectEpicTutorial.front().Get();
    if (!first || !first->Owner().ActiveInScene()) return false;
    AddTutorial(Tutorial::Epic, lstRectEpicTutorial, lsConversationEpics);
    return true;
}

void GameTutorialManager::ShowTutorialReply() {
    if (_enableNewTutorial)
        AddTutorial(Tutorial::Reply, lstRectReplyTutorial, lstConversationReply, EndReplyTutorial);
    else
        EndReplyTutorial();
}

void GameTutorialManager::ShowTutorialInterview() {
    if (_enableNewTutorial) {
        AddTutorial(Tutorial::Minigame, lstRectInterviewTutorial, lstConversationInterview,
                    [this] { DropMinigameTutorial(); });
        // The last line lies over the answers and asks to be closed before one is picked: a tap on it closes it, as a
        // tap on the answers does.
        if (!lstConversationInterview.empty()) _lstTutorialInfo.back().closesByItsTip = true;
        return;
    }
    MarkSeen(TutorialKeys::Interview);
    GameMiniManager::SetShowTutorial(false);
}

void GameTutorialManager::ShowTutorialPhotoShoot() {
    if (_enableNewTutorial)
        AddTutorial(Tutorial::Minigame, lstRectPhotoShootTutorial, lstConversationPhotoShoot);
    else
        SkipDate(TutorialKeys::PhotoShoot, FirstDateScreen);
}

void GameTutorialManager::ShowDating2() {
    if (!_enableNewTutorial) {
        SkipDate(TutorialKeys::SecondDate, SecondDateScreen);
        return;
    }
    isShowDating2 = true;
    for (std::string& line : lstConversationPhotoShoot) line = engine::ReplaceAll(line, "City", "Beach");
    ShowTutorialPhotoShoot();
}

// The second date's story leads on to the final reveal, also when the date itself is skipped: a report that turns the
// guided dates off may come while the room awaits it. The dates are the first customer's, and are told only until her
// final reveal: after it they would come over the show that ends them, or in another customer's chapter.
void GameTutorialManager::SkipDate(std::string_view preference, int storyScreen) {
    MarkSeen(preference);
    GameMiniManager::SetShowTutorial(false);
    const GameState& state = Hub().GameState();
    if (state.Customer != GuidedCustomer || state.RevealViewed()) return;
    if (storyScreen == SecondDateScreen) return Hub().RoomManager().ShowDateStory();
    Hub().MenuManager().DisplayStoryPopup(storyScreen, {});
}

void GameTutorialManager::DropMinigameTutorial() {
    DropSteps(Tutorial::Minigame);
    GameMiniManager::SetShowTutorial(false);
}

bool GameTutorialManager::IsGuidedStepDue(size_t tasksBefore, std::string_view preference) const {
    const GameState& state = Hub().GameState();
    const engine::Preferences& preferences = engine::TheDevice().preferences;
    return state.Tasks.size() > tasksBefore && _enableNewTutorial && state.Customer == GuidedCustomer &&
           !preferences.Has(preference) && preferences.Has(TutorialKeys::Interview);
}

void GameTutorialManager::CheckShowReplyToChatTutorial() {
    if (IsGuidedStepDue(TasksBeforeReply, TutorialKeys::Reply)) Hub().GameLiveManager().ForceShowReplyToChat();
}

void GameTutorialManager::CheckShowPhotoshootTutorial() {
    if (IsGuidedStepDue(TasksBeforeFirstDate, TutorialKeys::PhotoShoot)) Hub().ShowMinigames(1);
}

void GameTutorialManager::CheckShowReplyToChatTutorialNoAds() {
    if (showTutorialDynamic) CheckShowReplyToChatTutorial();
}

void GameTutorialManager::CheckShowPhotoshootTutorialNoAds() {
    if (showTutorialDynamic) CheckShowPhotoshootTutorial();
}

}  // namespace game
