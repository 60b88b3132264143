#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"
#include "game/core/IncomeClock.h"
#include "game/core/SaveData.h"

namespace game {

// The player's whole saved state. Read its fields freely; change customers, tasks, epics and settings only through
// the operations. No lookup allocates. Without a customer's id, an operation means the current customer.
class GameState : public SaveData {
public:
    static constexpr double StartMoney = 100;

    using SaveData::SaveData;

    void Init(std::string_view version);  // makes the newest customer current
    void Reset();                         // missions, counters and settings stay
    void Update();                        // once a frame: play times and idle income
    void Resume();                        // back from the background

    // Changes whenever a task, an epic, a milestone or the current customer does: a key for cached sums.
    std::uint64_t Revision() const { return _revision; }

    // Customers. One without a chapter keeps her record, but is never made current.
    std::string GetNewestCustomerUnlocked() const;
    void SetCustomer(const std::string& customer);
    void AddCustomer(const std::string& customer);
    const std::string& GetCustomer() const { return Customer; }
    const std::string& GetCustomer(int index) const;  // "" beyond the records
    // Null without a record, which the current customer always has. Do not keep the pointer.
    const UserProperty* GetUserProperty() const { return GetUserProperty(Customer); }
    const UserProperty* GetUserProperty(std::string_view customer) const;

    double GetMoney() const;
    void AddMoney(double value, bool anim = false);  // the sum stays finite
    int GetMilestone() const;
    void SetMilestone(int value);
    void UpgradeMilestone() { SetMilestone(GetMilestone() + 1); }

    void RevealViewed(std::same_as<bool> auto value) { MarkRevealViewed(value); }  // a plain bool would take "C1" too
    bool RevealViewed() const { return RevealViewed(Customer); }
    bool RevealViewed(std::string_view customer) const;
    void TutorialViewed(std::string_view customer, std::string_view value);
    std::string TutorialViewed() const { return TutorialViewed(Customer); }
    std::string TutorialViewed(std::string_view customer) const;  // the last step, or "EMPTY"
    bool IsTutorialViewed() const { return IsTutorialViewed(Customer); }
    bool IsTutorialViewed(std::string_view customer) const { return HasViewed(customer, "All"); }
    bool IsTutorialIDViewed(std::string_view value) const { return HasViewed(Customer, value); }

    // Tasks. Only UpdateTask, UpdateDeco and IncreaseTaskLevel create a missing record.
    const TaskProperty* FindTask(std::string_view customer, int id) const;
    bool TaskUnlocked(int id) const { return FindTask(Customer, id) != nullptr; }
    void UpdateTask(std::string_view customer, int id, int level);
    void UpdateDeco(std::string_view customer, int id, int deco);
    void UpdateTaskComplete(std::string_view customer, int id, bool complete);
    void UpdateAdsPopup(std::string_view customer, int id, bool value);
    void UpdateTaskCost(std::string_view customer, int id, float value);
    void IncreaseTaskLevel(std::string_view customer, int id);
    int GetTaskLevel(std::string_view customer, int id) const;  // 1 without a record
    int GetTaskNextLevel(std::string_view customer, int id) const { return GetTaskLevel(customer, id) + 1; }
    int GetTaskLevelReal(int id) const { return GetTaskLevelReal(Customer, id); }
    int GetTaskLevelReal(std::string_view customer, int id) const;  // 0 without a record
    int GetDeco(std::string_view customer, int id) const;
    bool GetTaskComplete(std::string_view customer, int id) const;
    bool GetTaskAdsPopup(std::string_view customer, int id) const;
    float GetTaskCost(std::string_view customer, int id) const;
    bool HasTaskFinished() const;
    int GetUpgradeSpeed() const;  // the levels that one press buys

    int GetEpicLevel(std::string_view id) { return Epic(id).Level; }
    int IncreaseEpicLevel(std::string_view id);
    ProcessionProperty& GetProcession() { return Procession; }

    // The user properties of analytics: each raises UserPropertiesUpdate.
    void IncreaseFullAdsShown() { Count(&UserProperties::FullAdsShown); }
    void IncreaseRWInstantIncomeShown() { Count(&UserProperties::RWInstantIncomeShown); }
    void IncreaseRWDoubleMoneyShown() { Count(&UserProperties::RWDoubleMoneyShown); }
    void IncreaseRWDonateShown() { Count(&UserProperties::RWDonateShown); }
    void IncreasePreAttShown() { Count(&UserProperties::PreAttShown); }
    void IncreaseCustomerComplete() { Count(&UserProperties::CustomerComplete); }
    void SetAttApproved(int value) { Publish(&UserProperties::AttApproved, value); }
    void UpdateMilestoneUserProperties();
    void UpdateTaskAvailable(int taskMin, int taskMax);
    void UpdatePlayTime();
    void PublishUserProperties();  // all eleven

    // Setting one switches its service at once.
    bool MusicSetting() const { return _musicSetting; }
    bool SoundSetting() const { return _soundSetting; }
    bool VibrationSetting() const { return _vibrationSetting; }
    void SetMusicSetting(bool on);
    void SetSoundSetting(bool on);
    void SetVibrationSetting(bool on);

    void AddAskedTriviaID(const std::vector<std::string>& ids);

    double TotalMoneyPerSecond() const;
    bool Ready() const { return _incomeClock.IsRunning(); }
    void SetReady(bool ready);  // false while a full-screen ad is open; its seconds are paid afterwards

    engine::Event<const std::string&, const std::string&> UserPropertiesUpdate;  // name, value
    engine::Event<> MoneyAdded;

private:
    using Counter = int UserProperties::*;

    UserProperty* EditUser(std::string_view customer);
    TaskProperty* EditTask(std::string_view customer, int id);
    TaskProperty& EnsureTask(std::string_view customer, int id);
    EpicProperty& Epic(std::string_view id);
    void MarkRevealViewed(bool value);
    bool HasViewed(std::string_view customer, std::string_view step) const;
    void Count(Counter counter);
    void Publish(Counter counter, int value);

    IncomeClock _incomeClock;
    std::uint64_t _revision = 1;
};

}  // namespace game
