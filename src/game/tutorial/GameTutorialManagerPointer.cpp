// The queue of pointer steps, and the steps that story rows put into it.
#include <algorithm>
#include <utility>

#include "engine/scene/Timer.h"
#include "engine/scene/World.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Rect.h"
#include "game/content/StoryDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/tutorial/TutorialHandler.h"
#include "game/ui/MenuManager.h"

namespace game {
namespace {

constexpr std::string_view NameStep = "Tutorial_00";  // no target: the row asks for the player's name

// The child of `layer` that `object` belongs to, or the layer itself; none for an object elsewhere.
const engine::Object* PopupOf(const engine::Object* object, const engine::Object& layer) {
    while (object && object != &layer && object->Parent() != &layer) object = object->Parent();
    return object;
}

}  // namespace

engine::Rect* GameTutorialManager::TutorialInfo::Target() const {
    if (rect) return rect;
    return getRectAction ? getRectAction() : nullptr;
}

bool GameTutorialManager::TutorialInfo::IsOnScreen() const {
    const engine::Rect* target = Target();
    return target && target->Owner().ActiveInScene();
}

const StoryDatabase* GameTutorialManager::PointerRow() const {
    const StoryDatabase* row = RowOf(CurrentStage());
    return row && !row->Tutorial().empty() ? row : nullptr;
}

void GameTutorialManager::EnterTheTutorial() {
    const StoryDatabase* row = PointerRow();
    if (!row) return;
    // With a name the step ends at once, and the popup would be left open under the next bubble.
    if (row->Tutorial() == NameStep && Hub().GameState().MyName.empty()) Hub().MenuManager().DisplayInputPopup();
    _changeStateInUpdate = false;

    const engine::Handle<engine::Object> target = FindInCanvas(row->Tutorial());
    const engine::Object* hints = target ? target->Child("Tutorial") : nullptr;
    if (!hints) return;
    const auto* handler = hints->Get<TutorialHandler>();
    target->SetActive(!handler);
    if (!handler) return;
    _tutorialDelay = handler->Delay();
    _keepActiveObject = true;
    engine::Timer::DelayedCall(
        handler->Delay(), [target] { engine::SetActive(target, true); }, this);
}

void GameTutorialManager::ExitTheTutorial() {
    const StoryDatabase* row = PointerRow();
    if (!row) return;
    Hub().GameState().TutorialViewed(_customer, row->ID());
    if (_needToActiveObject && !_keepActiveObject) engine::SetActive(FindInCanvas(row->Tutorial()), false);
    DropRowStep();  // it is still there when a story event cuts the row off
    Hub().MenuManager().UpdateAdsStatus();
}

void GameTutorialManager::DropRowStep() {
    _queueing.Stop();
    DropSteps(Tutorial::Row);
    _tutorialDelay = 0;
    _needToActiveObject = _keepActiveObject = false;
}

void GameTutorialManager::UpdateTheTutorial() {
    const StoryDatabase* row = PointerRow();
    if (!row) return;
    if (row->Tutorial() == NameStep) {
        _currentTutorial = NameStep;
        if (_changeStateInUpdate || Hub().GameState().MyName.empty()) return;
        _changeStateInUpdate = true;
        IncreaseState();
    } else if (row->Tutorial() != _currentTutorial) {
        _currentTutorial = row->Tutorial();
        _queueing = StartRoutine(IEShowTutorial(row->Tutorial(), WithPlayerName(row->Conversion())));
    }
}

engine::Routine GameTutorialManager::IEShowTutorial(std::string target, std::string text) {
    if (_tutorialDelay > 0) co_await engine::Seconds(_tutorialDelay);
    _tutorialDelay = 0;
    if (!FindInCanvas(target)) co_return;
    // Looked up again when it is gone: the tabs make their cards anew when the chapter's tables are reloaded.
    auto lookUp = [target, found = engine::Handle<engine::Rect>()]() mutable {
        if (const engine::Object* object = found ? nullptr : FindInCanvas(target)) found = object->Get<engine::Rect>();
        return found.Get();
    };
    _lstTutorialInfo.push_back({Tutorial::Row, nullptr, std::move(text), [this] { IncreaseState(); }, 0, lookUp});
}

void GameTutorialManager::CheckShowTutorial() {
    if (!_currentTutorialInfo && !_lstTutorialInfo.empty()) TakeStep(0);
    if (!_currentTutorialInfo) return;
    // The release that has just hidden or covered a target is still that step's own.
    if (!engine::World::Current().Input().PointerReleased()) {
        if (!_currentTutorialInfo->IsOnScreen()) PassHiddenStep();
        _isTargetCovered = _currentTutorialInfo->IsOnScreen() && IsCovered(*_currentTutorialInfo->Target());
    }
    SetupTutorial(*_currentTutorialInfo);
}

void GameTutorialManager::TakeStep(size_t index) {
    const auto step = _lstTutorialInfo.begin() + static_cast<std::ptrdiff_t>(index);
    _currentTutorialInfo = std::move(*step);
    _lstTutorialInfo.erase(step);
    _changeStateInUpdate = false;
    _clickZone.Hide();
    _clickZone.ShowTutorialBG(_currentTutorialInfo->bgAlpha);
}

// A step whose target is hidden must not hold up one whose target is there: the minigame or the reply game behind
// that one takes no answers until its steps are through.
void GameTutorialManager::PassHiddenStep() {
    const Tutorial waiting = _currentTutorialInfo->kind;
    const auto ready = std::ranges::find_if(
        _lstTutorialInfo, [&](const TutorialInfo& step) { return step.kind >= waiting && step.IsOnScreen(); });
    if (ready == _lstTutorialInfo.end()) return;

    const Tutorial kind = ready->kind;
    TutorialInfo hidden = std::move(*_currentTutorialInfo);
    const std::ptrdiff_t before = ready - _lstTutorialInfo.begin();
    TakeStep(static_cast<size_t>(before));
    // The player is past the earlier steps of that tutorial; another tutorial goes on later.
    const auto passed = _lstTutorialInfo.begin() + before;
    const auto ofThatKind = [&](const TutorialInfo& step) { return step.kind == kind; };
    _lstTutorialInfo.erase(std::remove_if(_lstTutorialInfo.begin(), passed, ofThatKind), passed);
    if (waiting != kind) _lstTutorialInfo.push_front(std::move(hidden));
}

bool GameTutorialManager::IsCovered(const engine::Rect& target) const {
    return std::ranges::any_of(m_coveringLayers, [&](const engine::Raycaster* layer) {
        const engine::Object* hit = layer->Raycast(target.WorldBox().Centre());
        return hit && PopupOf(hit, layer->Owner()) != PopupOf(&target.Owner(), layer->Owner());
    });
}

void GameTutorialManager::SetupTutorial(const TutorialInfo& step) {
    if (!step.IsOnScreen() || _isTargetCovered) {
        _clickZone.Hide();
        return;
    }
    if (!_clickZone.IsShown()) {
        // The line at the first date's Accept button stands without its speaker; the second date does without it.
        const bool isAcceptLine =
            lstConversationPhotoShoot.size() > 1 && step.conversation == lstConversationPhotoShoot[1];
        _clickZone.Show(step.conversation, !(isAcceptLine && isShowDating2), !(isAcceptLine && !isShowDating2));
    }
    _clickZone.PlaceOver(*step.Target());
}

void GameTutorialManager::CheckClickTutorial() {
    const engine::InputState& input = engine::World::Current().Input();
    if (!input.PointerReleased() || _changeStateInUpdate || !_currentTutorialInfo) return;
    const engine::Rect* target = _currentTutorialInfo->Target();
    if (!target || _isTargetCovered) return;
    const engine::Vec2 released = input.PointerPosition();
    const bool onTip = _currentTutorialInfo->closesByItsTip && _clickZone.TipContains(released);
    if (!onTip && !target->ContainsScreenPoint(released)) {
        _clickZone.Hurry();
        return;
    }
    _clickZone.Hide();
    _changeStateInUpdate = true;
    engine::Invoke(std::exchange(_currentTutorialInfo, std::nullopt)->callBack);
}

void GameTutorialManager::DropSteps(Tutorial kind) {
    std::erase_if(_lstTutorialInfo, [&](const TutorialInfo& step) { return step.kind == kind; });
    if (!_currentTutorialInfo || _currentTutorialInfo->kind != kind) return;
    _currentTutorialInfo.reset();
    _clickZone.Hide();
}

}  // namespace game
