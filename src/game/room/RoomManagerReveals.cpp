#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Timer.h"
#include "engine/scene/World.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/content/DatabaseManager.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/room/RoomManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/tutorial/TutorialKeys.h"
#include "game/ui/MakeoverMenu.h"
#include "game/ui/MenuManager.h"

namespace game {

namespace {

constexpr float DateGroupDelay = 0.5f;
constexpr int DateStoryScreen = 5;

bool HasSeen(std::string_view preference) {
    return engine::TheDevice().preferences.Has(preference);
}

template <class T>
T* FindOn(std::string_view path) {
    const engine::Object* object = engine::Find(path);
    return object ? object->Get<T>() : nullptr;
}

bool StartsWithClothes(const std::vector<DatasetRef>& tasks) {
    return !tasks.empty() && tasks.front()->GetInfoDatabase().Catalogue() == RoomManager::DressupCatalogue;
}

void ShowIconGroup() {
    Hub().MenuManager().DisplayGroup(VISIBLE_GROUP_TYPE::group_item, false, false, true);
}

// Every member of the icon group is one of the cut scene's, which all come back when the scene is over.
void ShowIconGroupUnlessInACutScene() {
    if (!Hub().MenuManager().IsGroupHidden(VISIBLE_GROUP_TYPE::cut_scene)) ShowIconGroup();
}

}  // namespace

void RoomManager::CheckShowRevealCustomer() {
    const int finished = LastMilestoneFinished(Customer());
    const auto next = DatabaseToUnlockFollowMilestone(finished + 1);
    if (next.empty() || StartsWithClothes(next) || !StartsWithClothes(DatabaseToUnlockFollowMilestone(finished)))
        return HandleMilestoneFinished();
    _flow = Flow::FirstReveal;
    if (IsGuidedChapter() && !HasSeen(TutorialKeys::PhotoShoot)) ShowIconGroup();
    Hub().MenuManager().DisplayReveal(true, InThisRoom([this] { PlayFirstReveal(); }), "FINISH");
}

void RoomManager::PlayFirstReveal() {
    auto* timeline = FindOn<engine::Timeline>("Reveal/RevealCustomer");
    if (!timeline) return FirstRevealStopped();
    timeline->stopped.Add(*this, &RoomManager::FirstRevealStopped);
    PlayRevealTimeline(*timeline);
}

void RoomManager::FirstRevealStopped() {
    if (_flow != Flow::FirstReveal) return;
    DisplayReveal(false);
    Hub().MenuManager().DisplayReveal(true, InThisRoom([this] { HandleMilestoneFinished(); }), "OK", true);
    if (auto* face = FindOn<engine::Animator>("FaceRoot")) face->SetFloat("Happy", 1);
}

void RoomManager::PlayRevealTimeline(engine::Timeline& timeline) {
    DisplayReveal(true);
    Hub().MenuManager().DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, true, true, true);
    timeline.Owner().SetActive(true);
    timeline.Play();
}

// A reveal looks around the whole home; afterwards only the current room's scenery stays.
void RoomManager::DisplayReveal(bool value) {
    for (const FocusingData& room : cameraFocusing)
        for (const auto& scenery : room.archiveRef) engine::SetActive(scenery, value);
    if (!value) ShowCurrentRoom();
}

void RoomManager::HandleCatalogFinished() {
    if (Hub().GameState().RevealViewed()) {
        if (std::exchange(_toDisplayNewShow, false)) OfferNextCustomer();
    } else if (IsGuidedChapter() && !HasSeen(TutorialKeys::SecondDate)) {
        AwaitSecondDate();
    } else if (IsGuidedChapter() && !HasSeen(TutorialKeys::StoryScreen(DateStoryScreen))) {
        ShowDateStory();
    } else {
        ShowCustomerRevealDone();
    }
}

// The end of that date leads on to the final reveal by itself.
void RoomManager::AwaitSecondDate() {
    if (std::exchange(_awaitsSecondDate, true)) return;
    GameMiniManager::SetShowDating2(true);
    Hub().ShowMinigames(1);
    engine::Timer::DelayedCall(DateGroupDelay, InThisRoom(ShowIconGroupUnlessInACutScene), this);
}

// The screens count as seen as soon as they show, so the chapter's checks wait until the reveal is over.
void RoomManager::ShowDateStory() {
    _flow = Flow::FinalReveal;
    Hub().MenuManager().DisplayStoryPopup(DateStoryScreen, InThisRoom([this] { ShowCustomerRevealDone(); }));
}

void RoomManager::ShowCustomerRevealDone() {
    _flow = Flow::FinalReveal;
    _awaitsSecondDate = false;
    Hub().GameAnalyticsManager().CustomerRevealDone();
    Hub().MenuManager().DisplayReveal(true, InThisRoom([this] { RevealClicked(true); }), "FINISH");
}

void RoomManager::RevealClicked(bool clicked) {
    if (clicked) Hub().GameAnalyticsManager().CustomerRevealClick();
    auto* timeline = FindOn<engine::Timeline>("Reveal/Cutscene");
    _flow = timeline ? Flow::FinalReveal : Flow::None;
    if (!timeline) return;
    PlayRevealTimeline(*timeline);
    After(timeline->Duration(), [this, clicked] { FinalRevealEnded(clicked); });
}

// Whatever came before it, the final reveal ends the wait for the second date: a mail for it that comes only now
// would otherwise lead to the reveal once more.
void RoomManager::FinalRevealEnded(bool clicked) {
    GameState& state = Hub().GameState();
    _awaitsSecondDate = false;
    GameMiniManager::SetShowDating2(false);
    DisplayReveal(false);
    Hub().MenuManager().DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, false, true, true);
    // Counted together with the mark, so that a reveal that was cut short and is watched again counts once.
    if (!state.RevealViewed()) {
        state.RevealViewed(true);
        state.userProperties.IncreaseCompleteStoryTimes(1);
        state.IncreaseCustomerComplete();
    }
    SyncTheCustomDatabase();
    _toDisplayNewShow = clicked;
    _flow = Flow::None;
    _dirty = true;
}

// The offer comes in the frame after the reveal, which leaves the room between the two.
bool RoomManager::IsShowOnStage() const {
    return _flow == Flow::FirstReveal || _flow == Flow::FinalReveal || _toDisplayNewShow ||
           Hub().MenuManager().IsShowPopupUp();
}

void RoomManager::OfferNextCustomer() {
    const std::string next = GetNextStory();
    if (!MainDatabase::ExistCustomer(next)) return;
    Hub().GameState().AddCustomer(next);
    Hub().MenuManager().DisplayNextStory(true, next, InThisRoom([this] { _makeoverMenu->NextStoryClicked(); }));
}

std::string RoomManager::GetNextStory() const {
    const auto& customers = Hub().DatabaseManager().GetCustomers();
    const auto current = std::ranges::find(customers, Customer());
    return customers.end() - current > 1 ? *(current + 1) : "";
}

}  // namespace game
