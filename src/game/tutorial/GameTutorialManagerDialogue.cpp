// The dialogue bubbles, and the story events that play a row in the middle of another flow.
#include <utility>

#include "engine/base/LoggingUtils.h"
#include "engine/base/Strings.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/room/RoomManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/tutorial/StoryTouchPopupMenu.h"
#include "game/ui/MenuManager.h"

namespace game {
namespace {

void HideInterface(bool hidden) {
    Hub().MenuManager().DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, hidden, true, true);
}

// A bubble that takes over from another, or from none, plays the clip that bears its object's
// name. One that stays on for the next row calls Play without a name.
void PlayClip(const StoryTouchPopupMenu& bubble, bool isEntering) {
    auto* player = bubble.Owner().Get<engine::ClipPlayer>();
    if (!player) return;
    if (isEntering)
        player->Play(bubble.Owner().Name());
    else
        player->Play();
}

}  // namespace

bool GameTutorialManager::IsEventBound(const StoryDatabase& row) {
    return row.Dependence().EventType() != StoryEvent::None;
}

std::string GameTutorialManager::WithPlayerName(std::string_view text) {
    return engine::ReplaceAll(text, "[user_name]", Hub().GameState().MyName);
}

void GameTutorialManager::MapDialogues() {
    _dialogues.clear();
    if (!m_dialogueRoot) return;
    for (const engine::Object* child : m_dialogueRoot->Children())
        if (auto* bubble = child->Get<StoryTouchPopupMenu>()) _dialogues[child->Name()] = bubble;
}

// An unknown direction gets the first bubble: with none, whoever waits for the dialogue would wait for ever.
StoryTouchPopupMenu* GameTutorialManager::BubbleOf(const StoryDatabase& row) const {
    if (_dialogues.empty()) return nullptr;
    const auto named = _dialogues.find(row.Direction());
    return (named != _dialogues.end() ? named : _dialogues.begin())->second;
}

void GameTutorialManager::DisplayForcedDialogue() {
    // The flag is kept while a dialogue shows, so the forced one is tried again each frame. Once
    // taken it is cleared, even if the state has no row.
    if (!_forceShowDialog || _dialogShowing) return;
    _forceShowDialog = false;
    if (const StoryDatabase* row = RowOf(CurrentStage())) DisplayTheDialogue(*row);
}

void GameTutorialManager::DisplayTheDialogue(const StoryDatabase& row) {
    engine::LoggingUtils::LOGI("DisplayTheDialogue->" + row.ID());
    ShowSkippedControls(&row);
    ShowControls(row, true);
    const engine::Object* target = FindInCanvas(row.Tutorial());
    // Read after ShowControls, so a target that the row itself has just shown counts as active.
    _needToActiveObject = target && !target->ActiveSelf();
    // Rows without text and rows that point at a target open no bubble, and are not recorded as
    // viewed here.
    if (row.Conversion().empty() || !row.Tutorial().empty()) return;

    // Recorded before the bubble is looked up, so a row counts as viewed even when there is no
    // bubble to show it.
    Hub().GameState().TutorialViewed(_customer, row.ID());
    StoryTouchPopupMenu* bubble = BubbleOf(row);
    if (!bubble) return;
    GoToRoomOf(row);
    // The pages are cut before the name goes in, so that a name is never a page break.
    std::vector<std::string> pages = engine::Split(row.Conversion(), '|');
    for (std::string& page : pages) page = WithPlayerName(page);
    bubble->Set(row.Name(), std::move(pages), row.Dependence().TapToClose(), row.Type(), row.Emotion());
    StartRoutine(ActiveDialogue(bubble, true, true));
}

// As the footer's buttons do, it also sets the tray for the room: the living room hides the catalogue's panel. The
// dialogue keeps its own view of the room.
void GameTutorialManager::GoToRoomOf(const StoryDatabase& row) {
    const auto room = static_cast<Room>(row.RoomCamera());
    RoomManager& rooms = Hub().RoomManager();
    if (room == Room::None || !rooms.Focusing(room) || rooms.IsRoom(room)) return;
    Hub().MenuManager().DisplayGroup(VISIBLE_GROUP_TYPE::home, room == Room::Main, false, true);
    rooms.RoomChanged(room);
}

void GameTutorialManager::CloseDialogueUnlessContinued() {
    // The current state is still the row being left. If the next row uses the same bubble, it
    // stays open. If it uses another, this one closes, but the last argument is true and the
    // stored continuation waits for the later dialogue.
    if (_currentDialogue && !NextStateIsReady(true))
        StartRoutine(ActiveDialogue(_currentDialogue, false, NextStateIsReady(false)));
}

// Opens or closes a bubble in two parts: the flag and the interface change before the wait, the
// objects and _currentDialogue after it.
engine::Routine GameTutorialManager::ActiveDialogue(engine::Handle<StoryTouchPopupMenu> bubble, bool value,
                                                    bool nextDialog) {
    const unsigned visit = _visit;
    _dialogShowing = value;
    // While a continuation is stored, the interface is left as it stands, on opening and on
    // closing.
    if (!_cutsceneCB) HideInterface(value);
    co_await engine::EndOfFrame();
    // The customer may have left or the bubble may have gone during the wait; then DropDialogue's
    // clean-up must not be undone.
    if (visit != _visit || !bubble) co_return;

    bubble->Owner().SetActive(value);
    engine::SetActive(m_dialogueRoot, value);
    // Must come before _currentDialogue is replaced, since the comparison tells a new bubble from
    // one that stays.
    if (value) PlayClip(*bubble, bubble != _currentDialogue);
    _currentDialogue = value ? bubble : nullptr;
    // The member is emptied before the call, so a continuation runs once and may lead to a new one
    // being stored. With another dialogue to follow it is kept.
    if (!value && !nextDialog) engine::Invoke(std::exchange(_cutsceneCB, {}));
}

bool GameTutorialManager::IsDialogueShowing() const {
    // Both are needed: the flag rises before the bubble opens, and falls while the closing bubble
    // is still the current one.
    return _dialogShowing || _currentDialogue;
}

// Closes at once, without ActiveDialogue's wait, and discards the continuation unrun. The
// interface is restored first, while the members still tell whether a dialogue was up.
void GameTutorialManager::DropDialogue() {
    if (_dialogShowing || _currentDialogue) HideInterface(false);
    if (_currentDialogue) _currentDialogue->Owner().SetActive(false);
    engine::SetActive(m_dialogueRoot, false);
    _currentDialogue = nullptr;
    _cutsceneCB = {};
    _forceShowDialog = _dialogShowing = false;
}

// Tells whether the next row will open a bubble by itself: it has text, points at nothing and
// waits for no event. With dialogueToCheck, that bubble must also be the one on screen.
bool GameTutorialManager::NextStateIsReady(bool dialogueToCheck) const {
    const StoryDatabase* next = RowOf(NextStoryState(CurrentStage()));
    if (!next || next->Conversion().empty() || !next->Tutorial().empty() || IsEventBound(*next)) return false;
    const StoryTouchPopupMenu* bubble = BubbleOf(*next);
    return bubble && (!dialogueToCheck || bubble == _currentDialogue);
}

void GameTutorialManager::PlayStoryEvent(engine::Action continuation) {
    // The search lowers the flag of the row it finds, so a second call for the same event would
    // not find it again.
    const StoryDatabase* row = StoryEventShow();
    const auto state = row ? ParseStoryState(row->ID()) : std::nullopt;
    if (!state) {
        engine::Invoke(continuation);
        return;
    }
    engine::LoggingUtils::LOGI("ShowStoryCutScene:" + row->ID());
    // Comes before the switch, so that the forced flag is up when the row is entered; DefaultEnter
    // alone would pass over a row bound to an event.
    ShowStoryCutscene(std::move(continuation), true);
    SwitchState(*state);
}

const StoryDatabase* GameTutorialManager::StoryEventShow() {
    // The first match in table order ends the search, so flags that later rows wait for stay
    // raised for another call.
    for (const auto& row : MainDatabase::GetStories(Hub().GameState().Customer))
        if (HasStoryEventShow(row->ID())) return row.get();
    return nullptr;
}

bool GameTutorialManager::HasStoryEventShow(const std::string& id) {
    const auto state = ParseStoryState(id);
    const StoryDatabase* row = state ? RowOf(*state) : nullptr;
    // ConsumeFlag stands last because it changes state: a row already viewed, or held back by a
    // popup, must not use up the flag.
    return row && !Hub().GameState().IsTutorialIDViewed(id) && !Hub().MenuManager().PopupVisible() && ConsumeFlag(*row);
}

bool GameTutorialManager::ConsumeFlag(const StoryDatabase& row) {
    const auto& event = row.Dependence();
    const bool atEnd = event.TriggerType() == StoryTrigger::End;
    // With MilestoneValue 4, a start row matches milestone 4 and an end row milestone 3. Tasks
    // need no such shift, as both ends carry the same id.
    if (event.EventType() == StoryEvent::Milestone && event.EventValue() == MilestoneValue - (atEnd ? 1 : 0))
        return std::exchange(atEnd ? IsEndMilestone : IsStartMilestone, false);
    if (event.EventType() == StoryEvent::Task && event.EventValue() == CutsceneValue)
        return std::exchange(atEnd ? IsEndCutscene : IsStartCutscene, false);
    return false;
}

void GameTutorialManager::ShowStoryCutscene(engine::Action callback, bool forceShowDialog) {
    _forceShowDialog = forceShowDialog;
    StartRoutine(StoreContinuation(std::move(callback)));
}

// A frame late, so that the first bubble still hides the interface and a bubble that it cuts off does not run it.
engine::Routine GameTutorialManager::StoreContinuation(engine::Action callback) {
    const unsigned visit = _visit;
    co_await engine::NextFrame();
    // A callback whose customer has left during the wait is dropped without being run.
    if (visit == _visit) _cutsceneCB = std::move(callback);
}

}  // namespace game
