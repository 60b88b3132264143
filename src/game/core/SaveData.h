#pragma once

#include <string>
#include <vector>

#include "game/core/UserProperties.h"

// The records of the save file. Their fields are named as its keys and stand in its order.
namespace game {

enum class UpgradeSpeedType { x1, x10 };

// One customer.
struct UserProperty {
    std::string Name;
    std::vector<std::string> TutorialViewed;
    bool RevealViewed = false;
    double Money = 0;
    int Milestone = 0;
};

// One task of one customer.
struct TaskProperty {
    static constexpr int NoOption = -1;
    static constexpr int LastOption = 4;

    int ID = 0;
    std::string Customer;
    int Level = 0;
    int Deco = NoOption;  // the chosen option
    bool Complete = false;
    bool AdsPopup = false;  // the finish-task popup has been shown
    float Cost = 0;         // of the unlock
};

struct EpicProperty {
    std::string ID;
    int Level = 0;
};

struct ProcessionProperty {
    void AddGem(int value);  // for the menu manager, which keeps the counter on screen in step

    int Gem = 0;
    int TargetReviewVariable = 0;  // review prompts passed
};

struct ABTesting {
    std::string ID;
    std::string Name;
};

// Times of day are local seconds since year 1.
struct SaveData {
    explicit SaveData(double now) : EndPlayTime(now), StartPlayTime(now) {}

    std::string FirstVersion;
    int Progress = 1;
    int UpgradeSpeed = 0;  // an UpgradeSpeedType
    bool TaskDependency = true;
    bool StoryDependency = true;
    double EndPlayTime;
    double StartPlayTime;
    double TotalPlayedTime = 0;
    double TotalMoneyEarned = 10;
    std::string Customer = "C1";
    std::string MyName;
    std::vector<TaskProperty> Tasks;
    std::vector<UserProperty> Users;
    std::vector<EpicProperty> Epics;
    ProcessionProperty Procession;
    UserProperties userProperties;
    std::vector<ABTesting> ABs;
    bool _musicSetting = true;
    bool _soundSetting = true;
    bool _vibrationSetting = true;
    std::vector<std::string> IDAskedTrivias;
    int CountVideoAdsReady = 0;
    int CountFullAdsSuccess = 0;
};

}  // namespace game
