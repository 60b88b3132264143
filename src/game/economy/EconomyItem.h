#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Button;
class ClipPlayer;
class Rect;
class Slider;
class Text;
}  // namespace engine

namespace game {

class InfoDatabase;
enum class UnlockType;
enum class UpgradeType;

// One task card. It shows what its tab tells it and turns taps and holds into presses; it keeps no game state.
class EconomyItem : public engine::Component, public engine::PressHandler {
public:
    enum class Status { None, Locked, Unlocked, Free, Finish, Complete };

    // Texts. A cost is a number, or a word such as the task's type at the last level.
    void Set(engine::Action call, engine::Rect* rectContent);  // binds the press and the tab's rectangle
    void Set(std::shared_ptr<const InfoDatabase> info, const std::string& cost, double income, double change, int level,
             float fill, bool tween);
    void Set(const std::string& cost, double income, double change);
    void Set(const std::string& name);  // a preview: name and icon only
    void ScrollCellIndex(int index);
    static engine::SpriteRef LoadSprite(std::string_view name);

    // Status (EconomyItemStatus.cpp).
    Status CurrentStatus() const { return _currentStatus; }
    void SetCurrentStatus(Status status);
    void SetLocked(const std::vector<std::string>& names);  // of the tasks that hold it back
    void SetUnlocked();
    void SetFree(UnlockType type, double cost, const std::string& name);
    void SetFinish(UnlockType type, double cost);
    void SetFreeOrFinish(UnlockType type, double cost, const std::string& name, bool fullUpdate);
    void SetComplete(bool interactable);  // the card then hides itself
    void SetInteractable(bool on);
    void SetHighlight(bool on);
    bool TaskFinished() const { return m_TaskFinished; }
    void SetTaskFinished(bool value) { m_TaskFinished = value; }

    double Cost() const;
    int ID() const;
    const std::string& Collect() const;
    UpgradeType Type() const;
    int GetMilestone() const;
    bool IsType(UpgradeType type) const { return Type() == type; }
    bool IsLocked() const { return _currentStatus == Status::Locked; }
    bool IsUnlocked() const { return _currentStatus == Status::Unlocked; }
    bool IsCompleted() const { return _currentStatus == Status::Complete; }
    bool IsFreeOrFinish() const { return _currentStatus == Status::Free || _currentStatus == Status::Finish; }

    // Taps and holds.
    bool Holding() const { return _isHolding; }
    void SetHolding(bool holding) { _isHolding = holding; }
    void OnPointerDown(const engine::PointerEvent& event = {}) override;
    void OnPointerExit(const engine::PointerEvent& = {}) override { _isHolding = false; }
    void OnPointerUp(const engine::PointerEvent& = {}) override { _isHolding = false; }
    void OnPointerClick(const engine::PointerEvent& event = {}) override;
    engine::ControlKind Kind() const override { return engine::ControlKind::Card; }
    bool IsInteractable() const override;

    // Effects (EconomyItemEffects.cpp).
    void PlayUpgradeAnim();
    void PlayUpgradeSpeedAnim();
    void PlayHideItem();
    void HideItem();
    void GeneratorEffect(float seconds);
    void GeneratorEffectPlay(bool play);

    // Set in the scene.
    engine::Handle<engine::Button> m_Task;  // the buy button; its first text shows the cost
    engine::Handle<engine::Text> m_TaskName;
    engine::Handle<engine::Text> m_TaskIncome;
    engine::Handle<engine::Text> m_Progress;
    engine::Handle<engine::Slider> m_Fill;
    engine::Handle<engine::Image> m_Icon;
    engine::Handle<engine::Image> m_upgrade;                   // tinted by affordability
    std::vector<engine::Handle<engine::Button>> m_TaskStatus;  // named by status, with children named by unlock type
    engine::Handle<engine::Image> m_GeneratorImg;
    engine::Handle<engine::Object> m_UpgradeSpeed;
    engine::Handle<engine::Object> m_MoneyCost;
    engine::Handle<engine::Object> m_TimerCost;
    engine::Handle<engine::Text> m_TaskAdsTimerCost;
    engine::Handle<engine::Object> m_MainInfo;
    engine::Handle<engine::Text> m_FreeTaskName;
    engine::Handle<engine::Text> m_LockedTaskName;
    std::vector<engine::Handle<engine::Object>> m_LockedDependency;  // pictures, each in a frame of its own
    bool m_HoldToUpgrade = true;
    float m_HoldDelay = 0.3f;
    float m_UpgradeCycle = 1.0f / 30;
    engine::Handle<engine::Object> m_Highlight;
    engine::Color m_UpgradeInteractable{1};
    engine::Color m_UpgradeUninteractable{1};
    engine::Handle<engine::ClipPlayer> m_UpgradeAnimation;  // when a press has bought something
    engine::Handle<engine::ClipPlayer> m_HideAnimation;

private:
    void Activated() override { GeneratorEffectPlay(true); }
    void Deactivated() override;
    void FrameStep() override;

    void UpgradeProcess();
    void ShowCost();
    void ShowFill(float fill, bool tween);
    engine::Object* ShowStatusButton(bool interactable);
    bool IsInTray(engine::Object& part) const;
    void EmitIncome();
    engine::Routine HideSoon();

    Status _currentStatus = Status::None;
    bool m_TaskFinished = false;
    std::shared_ptr<const InfoDatabase> _info;
    engine::Handle<engine::Text> _taskCost;
    std::string _taskCostValue;
    engine::Tween _generatorSequence;
    engine::Tween _tween;
    engine::Handle<engine::Rect> _rectContent;
    engine::Action _upgradeTask;
    bool _isHolding = false;
    float _upgradeDeltaTime = 0;
    float _holdDeltaTime = 0;
    int _level = 0;
    engine::RoutineHandle _hideRoutine;
};

}  // namespace game
