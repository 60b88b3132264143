/*
 * Keeps the player's customers, money, settings and play times in the saved records. Update runs
 * once a frame and pays the idle income through AddMoney, which credits the current customer and
 * then tells the listeners. Records are searched by customer name at each use, and changes go
 * through EditUser. A change of customer or milestone also raises the revision, which tells
 * holders of cached sums to work them out again.
 */
#include "game/core/GameState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/LoggingUtils.h"
#include "engine/device/Clock.h"
#include "engine/scene/World.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/room/RoomManager.h"
#include "game/services/GameHapticManager.h"
#include "game/services/GameSoundManager.h"

namespace game {
namespace {

// JSON has no way to write infinity, so an amount that reached it would cost the whole save.
double FiniteSum(double amount, double added) {
    constexpr double Largest = std::numeric_limits<double>::max();
    // An added NaN is ignored, since it would spoil the balance for good. A sum past the largest
    // double becomes that double, in either direction.
    return std::isnan(added) ? amount : std::clamp(amount + added, -Largest, Largest);
}

}  // namespace

void GameState::Init(std::string_view version) {
    // Written only while empty, so later versions do not replace the first one.
    if (FirstVersion.empty()) FirstVersion = version;
    SetCustomer(GetNewestCustomerUnlocked());
}

void GameState::Reset() {
    Progress = 1;
    EndPlayTime = engine::TheDevice().clock.LocalSeconds();
    UpgradeSpeed = 0;
    TaskDependency = true;
    StoryDependency = true;
    MyName.clear();
    Procession = {};
    Users.clear();
    Tasks.clear();
    Epics.clear();
    IDAskedTrivias.clear();
    // Comes after the lists are cleared: with no users left, the search falls back to the
    // database's first customer, who gets a new record with 100 money.
    SetCustomer(GetNewestCustomerUnlocked());
}

void GameState::Update() {
    EndPlayTime = engine::TheDevice().clock.LocalSeconds();
    TotalPlayedTime += engine::Time().delta;
    // The clock hands out whole seconds, so a frame with none due neither changes the money nor
    // raises MoneyAdded. Three seconds at 2.5 pay 7.5.
    if (const int seconds = _incomeClock.TakeSeconds()) AddMoney(TotalMoneyPerSecond() * seconds, false);
}

void GameState::Resume() {
    _incomeClock.SkipAbsence();
}

double GameState::TotalMoneyPerSecond() const {
    return Hub().RoomManager().TotalMoneyPerSecond();
}

void GameState::SetReady(bool ready) {
    if (ready)
        _incomeClock.Release();
    else
        _incomeClock.Hold();
}

std::string GameState::GetNewestCustomerUnlocked() const {
    InfosetRef newest;
    for (const UserProperty& user : Users) {
        const InfosetRef info = MainDatabase::GetInfo(user.Name);
        // Newest means the highest ID, not the last record added; records without an entry in the
        // database are passed over.
        if (info && (!newest || info->ID() > newest->ID())) newest = info;
    }
    if (!newest) newest = MainDatabase::GetFirstCustomerInfo();
    return newest ? newest->Customer() : std::string();
}

void GameState::SetCustomer(const std::string& customer) {
    // A customer the database does not have leaves the current one, and the revision, as they
    // were.
    if (!MainDatabase::ExistCustomer(customer)) return;
    Customer = customer;
    // Creates the record if needed, so that the money and milestone lookups find one.
    AddCustomer(Customer);
    ++_revision;
}

void GameState::AddCustomer(const std::string& customer) {
    // A known customer keeps her record and money. Adding one may move the whole list, which ends
    // the validity of pointers to users.
    if (!GetUserProperty(customer)) Users.push_back({.Name = customer, .Money = StartMoney});
}

const std::string& GameState::GetCustomer(int index) const {
    // The answer is a reference, so the empty string has to outlive the call.
    static const std::string nobody;
    return index >= 0 && index < std::ssize(Users) ? Users[static_cast<size_t>(index)].Name : nobody;
}

const UserProperty* GameState::GetUserProperty(std::string_view customer) const {
    const auto found = std::ranges::find(Users, customer, &UserProperty::Name);
    return found != Users.end() ? &*found : nullptr;
}

UserProperty* GameState::EditUser(std::string_view customer) {
    // Shares the search with the const lookup; the cast is allowed because this method is not
    // const, so the records are not either.
    return const_cast<UserProperty*>(GetUserProperty(customer));
}

double GameState::GetMoney() const {
    const UserProperty* user = GetUserProperty();
    return user ? user->Money : 0;
}

void GameState::AddMoney(double value, bool /*anim*/) {
    UserProperty* user = EditUser(Customer);
    if (!user) return;
    user->Money = FiniteSum(user->Money, value);
    // A negative value spends: 100 with -30 leaves 70, while the total earned keeps counting gains
    // only.
    if (value > 0) TotalMoneyEarned = FiniteSum(TotalMoneyEarned, value);
    MoneyAdded.Raise();
}

int GameState::GetMilestone() const {
    const UserProperty* user = GetUserProperty();
    return user ? user->Milestone : 0;
}

void GameState::SetMilestone(int value) {
    if (UserProperty* user = EditUser(Customer)) user->Milestone = value;
    ++_revision;
}

void GameState::MarkRevealViewed(bool value) {
    if (UserProperty* user = EditUser(Customer)) user->RevealViewed = value;
}

bool GameState::RevealViewed(std::string_view customer) const {
    const UserProperty* user = GetUserProperty(customer);
    return user && user->RevealViewed;
}

void GameState::TutorialViewed(std::string_view customer, std::string_view value) {
    // A step is stored once, so the last entry is the step most recently seen for the first time.
    if (HasViewed(customer, value))
        engine::LoggingUtils::LOGI(std::string(value) + " is viewed!!!");
    else if (UserProperty* user = EditUser(customer))
        user->TutorialViewed.emplace_back(value);
}

std::string GameState::TutorialViewed(std::string_view customer) const {
    const UserProperty* user = GetUserProperty(customer);
    return user && !user->TutorialViewed.empty() ? user->TutorialViewed.back() : "EMPTY";
}

bool GameState::HasViewed(std::string_view customer, std::string_view step) const {
    const UserProperty* user = GetUserProperty(customer);
    return user && std::ranges::find(user->TutorialViewed, step) != user->TutorialViewed.end();
}

void GameState::SetMusicSetting(bool on) {
    _musicSetting = on;
    Hub().GameSoundManager().SetMusicEnabled(on);
}

void GameState::SetSoundSetting(bool on) {
    _soundSetting = on;
    Hub().GameSoundManager().SetSfxEnabled(on);
}

void GameState::SetVibrationSetting(bool on) {
    _vibrationSetting = on;
    Hub().GameHapticManager().SetEnabled(on);
}

void GameState::AddAskedTriviaID(const std::vector<std::string>& ids) {
    IDAskedTrivias.insert(IDAskedTrivias.end(), ids.begin(), ids.end());
}

}  // namespace game
