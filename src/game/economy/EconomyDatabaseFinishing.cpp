/*
 * Carries a task from its last upgrade to its visible result. MaxUpgrade records the task,
 * UnlockTrigger may put a rewarded video in between, HandleUnlock marks the card and sends off an
 * effect, and HandleTaskComplete then opens the choice or plays the removal. _currentItem is taken
 * before the effect flies and held until the choice or removal ends, which keeps a second task
 * from starting. The cutscene methods frame both endings, switching the interface and room input
 * off and on again around the story events.
 */
#include "engine/animation/Timeline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/activities/live/GameLiveManager.h"
#include "game/content/Dataset.h"
#include "game/core/GameManager.h"
#include "game/core/GamePoolingManager.h"
#include "game/core/GameState.h"
#include "game/economy/EconomyDatabase.h"
#include "game/economy/EconomyItem.h"
#include "game/room/InputHandler.h"
#include "game/room/RoomManager.h"
#include "game/services/GameAdsManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/ui/MenuManager.h"

namespace game {

namespace {

constexpr float BreakDelay = 0.5f;
constexpr float StageWaitSeconds = 0.25f;
constexpr float TimelineLead = 0.2f;  // a timeline that ran out would show the old look again for a moment

}  // namespace

// Without a click this sets keyUpgrade and returns the type name, nothing more. With one, a
// negative saved option means the task has not been recorded yet. MarkLastLevel then saves option
// 0, so further clicks go straight to the unlock and the task is counted once.
std::string EconomyDatabase::MaxUpgrade(const Row& task, EconomyItem& card, bool clicked) {
    const InfoDatabase& info = task->GetInfoDatabase();
    keyUpgrade = info.ID();
    if (const ItemRef item = clicked ? ItemOf(info.Map()) : nullptr) {
        if (Hub().GameState().GetDeco(_customer, info.ID()) < 0) MarkLastLevel(task, *item, card);
        UnlockTrigger(info.ID(), info.UnlockType(), WhileLoaded([this, task, &card] { HandleUnlock(task, card); }));
    }
    return TypeName(info);
}

std::string EconomyDatabase::TypeName(const InfoDatabase& info) {
    return info.Type() == UpgradeType::Remove ? "Remove" : "Change";
}

void EconomyDatabase::MarkLastLevel(const Row& task, ItemSet& item, EconomyItem& card) {
    const InfoDatabase& info = task->GetInfoDatabase();
    item.currentIndex = 0;
    Hub().GameState().UpdateDeco(_customer, info.ID(), 0);
    Hub().GameState().UpdateTaskCost(_customer, info.ID(), info.UnlockCost());
    SetFreeOrFinish(card, info);
    CustomerTaskDone(info.ID());
}

void EconomyDatabase::CustomerTaskDone(int key) {
    Hub().GameState().userProperties.IncreaseTaskCompleteTimes(1);
    Hub().GameAnalyticsManager().CustomerTaskDone(key);
    Hub().GameLiveManager().IncreaseLiveView(LiveViewUpdateType::INCREASE_FAST);
}

// There is no price for the two currency types, so they unlock like a free task.
void EconomyDatabase::UnlockTrigger(int key, UnlockType type, const engine::Action& callback) {
    // A task already saved as complete skips the video, even when its type asks for one.
    if (type != UnlockType::Ads || Hub().GameState().GetTaskComplete(_customer, key)) return callback();
    ShowUnlockReward(key, type, [key, type, callback] {
        Hub().GameAnalyticsManager().OfferRWTaskClaim(key, type);
        callback();
    });
}

void EconomyDatabase::ShowUnlockReward(int key, UnlockType type, const engine::Action& rewarded) {
    // Read before the next line sets the flag, or the explaining popup would never show. The first
    // time, the popup gets playVideo as its action; after that the video starts directly.
    const bool explained = Hub().GameState().GetTaskAdsPopup(_customer, key);
    Hub().GameState().UpdateAdsPopup(_customer, key, true);
    Hub().GameAnalyticsManager().UnlockItemAds(key, type);
    const auto playVideo = [rewarded] { Hub().GameAdsManager().ShowRewardedVideo(rewarded); };
    if (explained)
        playVideo();
    else
        Hub().MenuManager().DisplayFinishTaskPopup(playVideo);
}

void EconomyDatabase::HandleUnlock(const Row& task, EconomyItem& card) {
    // A card can be clicked again while its effect is flying, and a completed one must not start
    // the flow twice.
    if (card.IsCompleted()) return;
    SetComplete(&card, task);
    const ItemRef item = ItemOf(task->GetInfoDatabase().Map());
    if (!CanApply(*item) || _currentItem) return;
    // Claimed now and not when the effect lands, so that another card finished in the meantime
    // stops at the check above.
    _currentItem = item;
    CustomerTaskComplete(card.Owner().Get<engine::Rect>(), WhileLoaded([this, item] { HandleTaskComplete(item); }));
}

void EconomyDatabase::SetComplete(EconomyItem* card, const Row& task) {
    if (card) card->SetComplete(false);
    if (task->GetInfoDatabase().Type() != UpgradeType::Remove) CreateChangeItemIcon(task);
}

void EconomyDatabase::CustomerTaskComplete(engine::Rect* from, const engine::Action& callback) {
    if (!from) return;
    Hub().GamePoolingManager().AddTaskDoneEffect(engine::Canvas::ToLocal(from->WorldPosition()),
                                                 engine::Canvas::ToLocal(Hub().MenuManager().MilestoneRect()),
                                                 callback);
}

void EconomyDatabase::HandleTaskComplete(const ItemRef& item) {
    _currentItem = item;
    // A letter or a screen that another finger opened while the task's sparkle flew has the stage: the task's choice or
    // scene waits until it has gone, or it would come up over it and give the interface back in its middle.
    if (Hub().MenuManager().IsStageTaken()) return After(StageWaitSeconds, [this, item] { HandleTaskComplete(item); });
    if (!item->isRemove) return OpenChoice(item);
    // Saved before its scene plays: after a kill in the middle, the next start completes it.
    item->currentIndex = 1;
    Hub().GameState().UpdateDeco(_customer, item->id, 1);
    PlayRemoval(item);
}

void EconomyDatabase::StartRemovalScene(const ItemRef& item, const engine::Action& play) {
    DisplayTheCutscene(true, item->id);
    ShowStoryCutscene(play);
}

// Completion is saved before the cutscene closes, because LeaveCutscene refreshes the room and
// asks whether the milestone is finished. The item is released here, so the next task can begin.
void EconomyDatabase::EndRemoval(const ItemRef& item) {
    Hub().GameState().UpdateTaskComplete(_customer, item->id, true);
    _currentItem.reset();
    DisplayTheCutscene(false, item->id, true, item->playableDirector);
}

void EconomyDatabase::After(float seconds, engine::Action step) {
    Hub().RoomManager().After(seconds, WhileLoaded(std::move(step)));
}

// A timeline of 2 seconds runs the step after 1.8 seconds.
void EconomyDatabase::BeforeEndOf(const engine::Timeline& timeline, engine::Action step) {
    After(timeline.Duration() - TimelineLead, std::move(step));
}

// Both the start and the end of a cutscene pass through here. A negative task leaves the
// director's CutsceneValue as it was, which is how CloseDecoOptionalPopup keeps the id set at the
// opening. _inCutscene is set for the end as well, since the closing story event still has to
// play; LeaveCutscene clears it.
void EconomyDatabase::DisplayTheCutscene(bool value, int task, bool showFS, engine::Object* playable) {
    GameTutorialManager& director = Hub().GameTutorialManager();
    Hub().MenuManager().DisplayLockScreen(false);
    _inCutscene = true;
    director.IsStartCutscene = value;
    director.IsEndCutscene = !value;
    if (task >= 0) director.CutsceneValue = task;  // also for a removal that had no scene to start
    if (value) {
        AttractiveInputSupport(false);
        Hub().MenuManager().DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, true, true, true);
    } else {
        engine::SetActive(playable, false);
        // The interface comes back from the callback, after the closing story event, and not right
        // away.
        ShowStoryCutscene([this, showFS] { LeaveCutscene(showFS); });
    }
}

void EconomyDatabase::LeaveCutscene(bool showFS) {
    RoomManager& rooms = Hub().RoomManager();
    _inCutscene = false;
    Hub().MenuManager().DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, false, true, true);
    rooms.UpdateRoomUnlockedDatabase(true);
    rooms.SetDirty(true);
    rooms.SetMilestoneUpdate(true);
    // With the milestone finished, dragging and gyro stay off and no break is played. The room
    // data is refreshed above before this is asked.
    if (rooms.MilestoneFinished()) return;
    AttractiveInputSupport(true);
    if (showFS) Hub().MenuManager().PlayISIfAvailable(BreakDelay, {});
}

void EconomyDatabase::ShowStoryCutscene(const engine::Action& callback) {
    Hub().GameTutorialManager().PlayStoryEvent(WhileLoaded(callback));
}

void EconomyDatabase::AttractiveInputSupport(bool on) {
    if (!_inputHandler) return;
    // Switching on restores no more than the room manager allows, while switching off always takes
    // effect.
    _inputHandler->SetDragSupport(on && Hub().RoomManager().DragSupport());
    _inputHandler->SetGyroSupport(on && Hub().RoomManager().GyroSupport());
}

}  // namespace game
