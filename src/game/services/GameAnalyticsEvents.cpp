/*
 * Turns calls from the game into named analytics events: each method pairs its arguments with text
 * keys and hands the list, with an event name, to Send. Shared parameters such as Customer() and
 * Progress() take no arguments, so a caller passes just what is special to its event. No method
 * here calls another or stores anything, so an event can be added or moved without touching the
 * rest. The quoted names and keys are what a report sees, and a changed string begins a new series
 * there even if the method keeps its name.
 */
#include "game/core/GameState.h"
#include "game/services/AnalyticsParameters.h"
#include "game/services/GameAnalyticsManager.h"

// The events of the main road: settings, tasks, gems and stories.
namespace game {

using namespace AnalyticsParameters;

void GameAnalyticsManager::GameStart(int att, int launchOption) {
    Send("game_start",
         {Whole("att", att), Whole("launch_option", launchOption), Income(), Money(), Customer(), Progress()});
}

void GameAnalyticsManager::UpdateFpsProfile(int fps, int profile, float factor, Text graphicDeviceName,
                                            Text deviceModel) {
    // The profile travels under the key "product" and the factor under "scaling_dpi_factor", so
    // search reports by these keys, not by the parameter names.
    Send("update_fps_profile",
         {Progress(), Customer(), Whole("fps", fps), Whole("product", profile), Real("scaling_dpi_factor", factor),
          Word("graphic_device_name", graphicDeviceName), Word("device_model", deviceModel)});
}

void GameAnalyticsManager::UpdateEconomyVariant(Text previous, Text current) {
    // "item_old" and "item_new" carry words here but whole numbers in TaskChange; a query over
    // both events must allow for the two types.
    Send("economy_database_update", {Word("item_old", previous), Word("item_new", current), Customer(), Progress()});
}

void GameAnalyticsManager::OpenSetting() {
    Send("open_setting", {Progress(), Customer()});
}

void GameAnalyticsManager::UISetting() {
    // The music setting goes out as "background". All three values are read from the state at the
    // moment of the call, so a changed setting must be stored before this runs.
    Send("ui_setting", {Whole("background", State().MusicSetting()), Whole("sound", State().SoundSetting()),
                        Whole("haptic", State().VibrationSetting())});
}

void GameAnalyticsManager::UISettingName(Text oldName, Text newName) {
    Send("ui_setting_name", {Word("name_old", oldName), Word("name_new", newName), Customer(), Progress()});
}

void GameAnalyticsManager::RatingShow() {
    Send("rating_show", {Progress(), Customer()});
}

void GameAnalyticsManager::CrossInstall(Text name) {
    Send("cross_install", {Word("name", name), Progress(), Customer()});
}

void GameAnalyticsManager::RoomTabChoose(Room type, bool taskUnlocked) {
    // The flag is sent as a number: an unlocked task gives status 1, a locked one 0.
    Send("room_tab_choose", {Type(type), Whole("status", taskUnlocked), Customer(), Progress()});
}

void GameAnalyticsManager::TaskCreate(int task) {
    Send("task_create", {Task(task), Speed(), Income(), Money(), Customer(), Progress()});
}

void GameAnalyticsManager::TaskUpgrade(int task, int taskLevel, double cost) {
    // The level is whole but the cost is a double and goes through Real, which keeps it from being
    // narrowed to an int.
    Send("task_upgrade", {Task(task), Speed(), Whole("level", taskLevel), Real("cost", cost), Income(), Money(),
                          Customer(), Progress()});
}

void GameAnalyticsManager::TaskChange(int task, int previous, int current) {
    Send("task_change", {Whole("item_old", previous), Whole("item_new", current), Task(task), Customer(), Progress()});
}

void GameAnalyticsManager::CustomerTaskDone(int task) {
    Send("task_done", {Task(task), Customer(), Progress()});
}

void GameAnalyticsManager::TaskUnlock(int task) {
    Send("task_unlock", {Task(task), Progress(), Customer()});
}

void GameAnalyticsManager::UnlockItemAds(int task, UnlockType unlockType) {
    // Type() is overloaded: it takes an UnlockType here and a Room in RoomTabChoose.
    Send("unlock_item_ads", {Task(task), Type(unlockType), Customer(), Progress()});
}

void GameAnalyticsManager::OfferRWTaskClaim(int task, UnlockType unlockType) {
    Send("offer_rw_task_claim", {Task(task), Type(unlockType), Customer(), Progress()});
}

void GameAnalyticsManager::UpgradeSpeedChange(int upgradeSpeed) {
    Send("upgrade_speed_change", {Whole("upgrade_speed", upgradeSpeed), Customer(), Progress()});
}

void GameAnalyticsManager::ClickMoney(double money) {
    Send("click_money", {Real("money", money), Customer(), Progress()});
}

void GameAnalyticsManager::MilestoneDone() {
    Send("milestone_done", {Customer(), Progress()});
}

void GameAnalyticsManager::OfflineEarning(double second, double income) {
    // Both parameters are doubles, so swapped arguments would still compile: the time comes first
    // in the call, although the income comes first in the event.
    Send("offline_earning", {Real("income", income), Real("time", second), Customer(), Progress()});
}

void GameAnalyticsManager::OfflineEarningAds() {
    Send("offline_earnings_ads", {Customer(), Progress()});
}

void GameAnalyticsManager::EarningOpen() {
    Send("earning_open", {Progress(), Customer()});
}

void GameAnalyticsManager::SoftCurrencyBuy(Text id) {
    Send("softcurrency_buy", {Word("id", id), Progress(), Customer()});
}

void GameAnalyticsManager::ShopTap() {
    Send("button_shop_tap", {Progress(), Customer()});
}

void GameAnalyticsManager::ShopClose() {
    Send("button_shop_close", {Progress(), Customer()});
}

void GameAnalyticsManager::EpicTap() {
    Send("button_epic_tap", {Progress(), Customer()});
}

void GameAnalyticsManager::EpicUpgrade(Text epicID) {
    Send("epic_upgrade", {Word("id", epicID), Progress(), Customer()});
}

void GameAnalyticsManager::MissionTap() {
    Send("button_mission_tap", {Progress(), Customer()});
}

void GameAnalyticsManager::MissionFinish(Text missionID) {
    Send("mission_finish", {Word("id", missionID), Progress(), Customer()});
}

void GameAnalyticsManager::MissionClaim(Text missionID) {
    Send("mission_claim", {Word("id", missionID), Progress(), Customer()});
}

void GameAnalyticsManager::CustomerRevealClick() {
    // The customer is part of the event name here, so each customer has an event of its own and no
    // parameters are needed: a customer "abc" gives "abc_reveal_click". The joined string is a
    // temporary that lives until Send returns.
    Send(State().GetCustomer() + "_reveal_click", {});
}

void GameAnalyticsManager::CustomerRevealDone() {
    Send(State().GetCustomer() + "_reveal_done", {});
}

void GameAnalyticsManager::CustomerNextStoryClick() {
    Send(State().GetCustomer() + "_next_story_click", {});
}

void GameAnalyticsManager::UIStory() {
    Send("ui_story", {Customer(), Progress()});
}

void GameAnalyticsManager::UIStoryClick(Text customer) {
    // The customer is the caller's argument, whereas UIStory leaves it to Customer().
    Send("ui_story_click", {Word("customer", customer), Progress()});
}

void GameAnalyticsManager::UIStoryChoose(Text customer) {
    Send("ui_story_choose", {Word("customer", customer), Progress()});
}

}  // namespace game
