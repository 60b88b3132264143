/*
 * Runs a customer's story as a state machine with at most one story row to a state.
 * CheckingToStart loads the rows and enters the state after the last one recorded. DefaultEnter
 * then plays the row of the state, DefaultExit closes it, and IncreaseState moves on. FrameStep
 * drives forced dialogues and pointer steps. LeaveCustomer empties the rows and raises _visit, by
 * which work begun for the earlier customer knows that it is void.
 */
#include "game/tutorial/GameTutorialManager.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "game/activities/live/GameLiveManager.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/ui/MakeoverMenu.h"
#include "game/ui/MenuManager.h"

namespace game {
namespace {

constexpr StoryState RowBeforePreview = StoryState::S3;
constexpr StoryState RowBeforeConference = StoryState::S20;

}  // namespace

void GameTutorialManager::FirstFrame() {
    StartMachine();
    ShowPassedControls();
    Hub().MenuManager().DisplayMoneyGet(Hub().GameState().HasTaskFinished());
    _clickZone.Bind(m_clickZoneRect);
}

void GameTutorialManager::FrameStep() {
    DisplayForcedDialogue();
    UpdateTheTutorial();
    CheckShowTutorial();
    CheckClickTutorial();
}

void GameTutorialManager::StartMachine() {
    // SwitchState may come before the first frame, so both start the machine, and the later call
    // ends here.
    if (_stateMachine.Component()) return;
    _stateMachine.Handlers(STATES::INTRO).EnterCall = [this] { INTRO_Enter(); };
    _stateMachine.Handlers(STATES::S1).EnterCall = [this] { S1_Enter(); };
    _stateMachine.Initialize(
        *this, [this] { DefaultEnter(); }, [this] { DefaultExit(); }, STATES::EMPTY);
}

void GameTutorialManager::RemoteConfigUpdate(bool /*isOnline*/) {
    _enableNewTutorial = Hub().GameConfigManager().GetValueBool("config_enable_new_tutorial", true);
}

// The bubbles are found also for a customer whose tutorial is through: rows of events, such as a task's, may still
// come, and whoever waits for one would wait for ever without a bubble to show it in.
void GameTutorialManager::CheckingToStart() {
    _customer = Hub().GameState().Customer;
    ShowPassedControls();
    MapDialogues();
    if (Hub().GameState().IsTutorialViewed(_customer)) {
        MenuManager& menus = Hub().MenuManager();
        if (menus.makeoverMenu) menus.makeoverMenu->SliderVisible(false);
        menus.DisplayMakeoverMenu();
        SwitchState(STATES::All);
    } else {
        ResetStories();
        const auto last = ParseStoryState(Hub().GameState().TutorialViewed(_customer));
        // With S3 recorded the story resumes at the state after S3; a record that names no state
        // starts it at S1.
        SwitchState(last ? NextStoryState(*last) : STATES::S1);
    }
    CheckShowPhotoshootTutorial();
}

void GameTutorialManager::LeaveCustomer() {
    // The preview callback and the dialogue routines compare this with the value they kept, and
    // give up when it differs.
    ++_visit;
    IsStartMilestone = IsEndMilestone = IsStartCutscene = IsEndCutscene = false;
    DropDialogue();
    DropRowStep();
    _currentTutorial.clear();
    DropSteps(Tutorial::Epic);
    DropSteps(Tutorial::Reply);
    GameLiveManager::SetShowTutorial(false);
    DropMinigameTutorial();
    if (MakeoverMenu* screen = Hub().MenuManager().makeoverMenu) screen->SetSliderInteractable(true);
    // With no row to stop at, the controls of all her rows are shown, so a story left halfway
    // keeps none hidden. It reads _stories and must come before ResetStories.
    if (!_customer.empty()) ShowSkippedControls(nullptr);

    // Without its rows the old state is left in silence.
    _customer.clear();
    ResetStories();
    SwitchState(STATES::EMPTY);
}

void GameTutorialManager::ResetStories() {
    _stories.fill(nullptr);
    _lastRow = nullptr;
    if (_customer.empty()) return;
    for (const auto& row : MainDatabase::GetStories(_customer)) {
        const auto state = ParseStoryState(row->ID());
        // A row whose id names no state is left out, and cannot be the last row either.
        if (!state) continue;
        _stories[static_cast<size_t>(*state)] = row;
        // Ends as the last usable row in table order, whatever its state. Leaving that row
        // completes the story.
        _lastRow = row.get();
    }
}

void GameTutorialManager::IncreaseState() {
    if (!IsStage(RowBeforePreview) || _customer != GuidedCustomer) {
        SwitchState(NextStoryState(CurrentStage()));
        return;
    }
    // The state changes only in the popup's callback, so the row is closed here by hand before the
    // popup opens.
    DefaultExit();
    Hub().MenuManager().DisplayPreviewPopup([this, visit = _visit] {
        if (visit == _visit) SwitchState(NextStoryState(RowBeforePreview));
    });
}

void GameTutorialManager::SwitchState(STATES state, engine::StateTransition transition) {
    StartMachine();
    _stateMachine.ChangeState(state, transition);
}

bool GameTutorialManager::AllTutorialShown() const {
    const GameState& state = Hub().GameState();
    // A row without a pointer target counts as done, viewed or not.
    const auto isDone = [&](const auto& row) { return row->Tutorial().empty() || state.IsTutorialIDViewed(row->ID()); };
    return !IsTutorialShowing() && std::ranges::all_of(MainDatabase::GetStories(state.Customer), isDone);
}

void GameTutorialManager::DefaultEnter() {
    const StoryDatabase* row = RowOf(CurrentStage());
    if (!row) return;
    // A row bound to an event is not shown here: PlayStoryEvent raises the forced flag, and
    // DisplayForcedDialogue opens it from FrameStep.
    if (!IsEventBound(*row) && !_dialogShowing) DisplayTheDialogue(*row);
    EnterTheTutorial();
}

void GameTutorialManager::S1_Enter() {
    DefaultEnter();
    MenuManager& menus = Hub().MenuManager();
    if (_customer != GuidedCustomer)
        menus.DisplayMakeoverMenu();
    else if (menus.makeoverMenu)
        menus.makeoverMenu->SetSliderInteractable(false);
}

void GameTutorialManager::DefaultExit() {
    // LeaveCustomer clears the name before it switches to EMPTY, so that a story cut short is not
    // recorded as finished.
    if (_customer.empty()) return;
    ExitTheTutorial();
    if (_lastRow && RowOf(CurrentStage()) == _lastRow) {
        // The name of All replaces that of the row, marking the whole story and not just its last
        // step.
        Hub().GameState().TutorialViewed(_customer, StoryStateName(STATES::All));
        engine::SetActive(m_dialogueRoot, false);
    }
    CloseDialogueUnlessContinued();
    // Needed also when the bubble stays open for the next row, as DefaultEnter opens a dialogue
    // only while this is false.
    _dialogShowing = false;
    if (IsStage(RowBeforeConference) && _customer == GuidedCustomer) {
        _enableNewTutorial = true;
        Hub().ShowMinigames(0);
    }
}

// A row's controls are there once the story has come past it, also when the row itself never played.
void GameTutorialManager::ShowPassedControls() const {
    const GameState& state = Hub().GameState();
    const auto& rows = MainDatabase::GetStories(state.Customer);
    bool passed = state.IsTutorialViewed(state.Customer);
    // Going from the last row back, one viewed row makes all before it count as passed. If only
    // the third of five is viewed, the controls of the first three are shown and those of the last
    // two hidden.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        passed = passed || state.IsTutorialIDViewed((*row)->ID());
        ShowControls(**row, passed);
    }
}

void GameTutorialManager::ShowSkippedControls(const StoryDatabase* until) const {
    for (const auto& row : _stories) {
        if (!row) continue;
        if (row.get() == until) return;
        // An unviewed row before the given one was jumped over, so its controls are shown now;
        // those of viewed rows are left as they are.
        if (!until || !Hub().GameState().IsTutorialIDViewed(row->ID())) ShowControls(*row, true);
    }
}

void GameTutorialManager::ShowControls(const StoryDatabase& row, bool shown) const {
    for (const std::string& path : row.UIDisplay()) engine::SetActive(FindInCanvas(path), shown);
}

engine::Object* GameTutorialManager::FindInCanvas(std::string_view path) {
    const engine::Canvas* canvas = Hub().MenuManager().GetMainCanvas();
    return canvas && !path.empty() ? canvas->Owner().FindBelow(path) : nullptr;
}

}  // namespace game
