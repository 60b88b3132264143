#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/StateMachine.h"
#include "game/tutorial/ClickZone.h"
#include "game/tutorial/StoryState.h"

namespace engine {
class Raycaster;
}

namespace game {

class StoryDatabase;
class StoryTouchPopupMenu;

// Directs each customer's story. Her story rows are the states of a machine: a row shows a dialogue bubble, points at
// a control, or waits for a task or a milestone. The side tutorials share the rows' queue of pointer steps.
// Each group of operations below has its own source file.
class GameTutorialManager : public engine::Component {
public:
    using STATES = StoryState;
    using Targets = std::vector<engine::Handle<engine::Rect>>;
    using Lines = std::vector<std::string>;

    // The story
    void RemoteConfigUpdate(bool isOnline);
    bool EnableNewTutorial() const { return _enableNewTutorial; }
    void CheckingToStart();  // after each room load: goes on from the last row viewed
    void LeaveCustomer();    // on a customer change or a reset: drops all that is under way, recording nothing
    void ResetStories();     // the chapter tables were reloaded
    void IncreaseState();
    void SwitchState(STATES state, engine::StateTransition transition = engine::StateTransition::Safe);
    bool IsStage(STATES state) const { return CurrentStage() == state; }
    STATES CurrentStage() const { return _stateMachine.State(); }
    bool AllTutorialShown() const;  // every pointer row of the customer is viewed, and no pointer is on screen
    bool IsDialogueShowing() const;

    // Story events. Raise the flags, then call PlayStoryEvent; a flag stays raised until a row consumes it.
    void PlayStoryEvent(engine::Action continuation);  // runs it when the due row's dialogue closes, or at once
    const StoryDatabase* StoryEventShow();             // the first row that is due
    void ShowStoryCutscene(engine::Action callback, bool forceShowDialog);

    bool IsStartMilestone = false;
    bool IsEndMilestone = false;
    int MilestoneValue = 0;  // the one that starts; one above the one that ended
    bool IsStartCutscene = false;
    bool IsEndCutscene = false;
    int CutsceneValue = 0;  // a task id

    // Pointer steps
    bool IsTutorialShowing() const { return _clickZone.IsShown(); }
    bool HasPointerSteps() const { return _currentTutorialInfo || !_lstTutorialInfo.empty(); }
    const engine::Rect* CurrentTarget() const {
        return _currentTutorialInfo ? _currentTutorialInfo->Target() : nullptr;
    }

    // Side tutorials. A target may be registered after its step was queued.
    void AddRectEpicTutorial(engine::Rect* rect, int index) { AddRectTutorial(rect, index, lstRectEpicTutorial); }
    void AddReplyTutorial(engine::Rect* rect, int index) { AddRectTutorial(rect, index, lstRectReplyTutorial); }
    void AddInterviewTutorial(engine::Rect* rect, int index) { AddRectTutorial(rect, index, lstRectInterviewTutorial); }
    void AddPhotoShootTutorial(engine::Rect* rect, int index) {
        AddRectTutorial(rect, index, lstRectPhotoShootTutorial);
    }
    bool ShowTutorialEpic();  // false while its first target is hidden
    void ShowTutorialReply();
    void ShowTutorialInterview();
    void ShowTutorialPhotoShoot();
    void ShowDating2();
    void DropMinigameTutorial();  // its invitation has ended
    void CheckShowReplyToChatTutorial();
    void CheckShowPhotoshootTutorial();
    void CheckShowReplyToChatTutorialNoAds();
    void CheckShowPhotoshootTutorialNoAds();

    bool showTutorialDynamic = true;  // no menu or cut scene holds the side tutorials back

    // Set in the scene
    engine::Handle<engine::Object> m_dialogueRoot;  // its children are the bubbles, named by direction
    engine::Handle<engine::Rect> m_clickZoneRect;
    std::vector<engine::Handle<engine::Raycaster>>
        m_coveringLayers;  // a step waits while one of their popups is in the way
    Targets lstRectEpicTutorial;
    Lines lsConversationEpics;
    Targets lstRectReplyTutorial;
    Lines lstConversationReply;
    Targets lstRectInterviewTutorial;
    Lines lstConversationInterview;
    Targets lstRectPhotoShootTutorial;
    Lines lstConversationPhotoShoot;

private:
    static constexpr std::string_view GuidedCustomer = "C1";  // her chapter teaches the game

    // Whose step it is. One that waits for a hidden target makes way for a later kind.
    enum class Tutorial { Epic, Reply, Row, Minigame };

    struct TutorialInfo {
        Tutorial kind;
        engine::Handle<engine::Rect> rect;
        std::string conversation;
        engine::Action callBack;
        float bgAlpha = 0;
        std::function<engine::Rect*()> getRectAction;  // for a target that is registered later
        bool closesByItsTip = false;                   // a tap on its line ends it too

        engine::Rect* Target() const;
        bool IsOnScreen() const;
    };

    void FirstFrame() override;
    void FrameStep() override;
    int StepOrder() const override { return 100; }  // after the tabs, whose cards are pointer targets

    // The story
    void StartMachine();
    const StoryDatabase* RowOf(STATES state) const { return _stories[static_cast<size_t>(state)].get(); }
    void DefaultEnter();
    void DefaultExit();
    void INTRO_Enter() { IncreaseState(); }
    void S1_Enter();
    void ShowPassedControls() const;
    void ShowSkippedControls(const StoryDatabase* until) const;  // of the rows before it; without one, of all rows
    void ShowControls(const StoryDatabase& row, bool shown) const;
    static engine::Object* FindInCanvas(std::string_view path);

    // Dialogue and story events
    static bool IsEventBound(const StoryDatabase& row);
    static std::string WithPlayerName(std::string_view text);
    static void GoToRoomOf(const StoryDatabase& row);
    void MapDialogues();
    StoryTouchPopupMenu* BubbleOf(const StoryDatabase& row) const;
    void DisplayForcedDialogue();
    void DisplayTheDialogue(const StoryDatabase& row);
    void CloseDialogueUnlessContinued();
    engine::Routine ActiveDialogue(engine::Handle<StoryTouchPopupMenu> bubble, bool value, bool nextDialog);
    engine::Routine StoreContinuation(engine::Action callback);
    void DropDialogue();
    bool NextStateIsReady(bool dialogueToCheck) const;
    bool HasStoryEventShow(const std::string& id);
    bool ConsumeFlag(const StoryDatabase& row);

    // Pointer steps
    const StoryDatabase* PointerRow() const;
    void EnterTheTutorial();
    void ExitTheTutorial();
    void DropRowStep();
    void UpdateTheTutorial();
    engine::Routine IEShowTutorial(std::string target, std::string text);
    void CheckShowTutorial();
    void TakeStep(size_t index);
    void PassHiddenStep();
    bool IsCovered(const engine::Rect& target) const;
    void SetupTutorial(const TutorialInfo& step);
    void CheckClickTutorial();
    void DropSteps(Tutorial kind);

    // Side tutorials
    static void AddRectTutorial(engine::Rect* rect, int index, Targets& list);
    void AddTutorial(Tutorial kind, const Targets& rects, const Lines& lines, const engine::Action& endCallback = {});
    static void SkipDate(std::string_view preference, int storyScreen);
    bool IsGuidedStepDue(size_t tasksBefore, std::string_view preference) const;

    engine::StateMachine<STATES> _stateMachine{STATES::All};
    std::array<std::shared_ptr<const StoryDatabase>, StoryStateCount> _stories;  // by state
    const StoryDatabase* _lastRow = nullptr;
    std::string _customer;  // whose story runs; empty before the first room load and between customers
    unsigned _visit = 0;    // what was started during an earlier customer's visit is void
    bool _enableNewTutorial = true;

    std::map<std::string, engine::Handle<StoryTouchPopupMenu>> _dialogues;
    engine::Handle<StoryTouchPopupMenu> _currentDialogue;
    engine::Action _cutsceneCB;
    bool _forceShowDialog = false;
    bool _dialogShowing = false;

    ClickZone _clickZone;
    std::deque<TutorialInfo> _lstTutorialInfo;
    std::optional<TutorialInfo> _currentTutorialInfo;
    std::string _currentTutorial;  // the last row target that was queued
    engine::RoutineHandle _queueing;
    float _tutorialDelay = 0;
    bool _changeStateInUpdate = true;  // a release or the name step was acted on; further releases are ignored
    bool _needToActiveObject = false;  // the row's target was inactive before the row
    bool _keepActiveObject = false;
    bool _isTargetCovered = false;
    bool isShowDating2 = false;
};

}  // namespace game
