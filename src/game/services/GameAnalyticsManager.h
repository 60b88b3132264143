/*
 * Declares the one component through which game code reports events, user properties and ad
 * attribution. Callers use a method per event, so that names and keys stay out of gameplay code,
 * or LogEvent for a free list of keys and values. The public fields are settings: the switches and
 * credentials for the providers are read when the component is created, while the click tokens are
 * read when an ad is clicked. InitAnalyticsEvent is a separate step because it needs the game
 * state to be reachable through the hub.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/AnalyticsService.h"
#include "engine/scene/Component.h"
#include "game/services/IGameAnalytics.h"

namespace game {

// Declared without their values, which is enough to pass them by value and spares this header the
// headers that define them.
enum class Room;
enum class UnlockType;

// Reports what the player does. The game's own events go to the event service alone; key-value events and user
// properties go to every provider.
class GameAnalyticsManager : public engine::Component {
public:
    using Text = std::string_view;
    using KeyValuePairs = std::vector<std::optional<std::string>>;  // keys and values in turn

    GameAnalyticsManager() = default;
    // A copy could not share the providers, which have a single owner, and the state's update
    // event is bound to this very object.
    GameAnalyticsManager(const GameAnalyticsManager&) = delete;

    // A pair with an empty key, a missing value or a key already seen is skipped, as is a last key
    // without a value; the event itself is still sent.
    void LogEvent(Text name, const KeyValuePairs& keyValuePairs = {});
    // Matches the handler signature that the state's user-property event calls, so a change here
    // must be made there as well.
    void SetProperties(const std::string& name, const std::string& value);
    void InitAnalyticsEvent();  // from now on the user properties are reported
    // Does nothing while install attribution is switched off.
    void LogEventAttribution(Text token);
    void TrackAdRevenueAttribution(double revenue, Text networkName, Text adUnitIdentifier, Text placement);

    // Start-up and settings
    void GameStart(int att, int launchOption);
    void UpdateFpsProfile(int fps, int profile, float factor, Text graphicDeviceName, Text deviceModel);
    void UpdateEconomyVariant(Text previous, Text current);
    void OpenSetting();
    void UISetting();
    void UISettingName(Text oldName, Text newName);
    void RatingShow();
    void CrossInstall(Text name);

    // Tasks and money
    void RoomTabChoose(Room type, bool taskUnlocked);
    void TaskCreate(int task);
    void TaskUpgrade(int task, int taskLevel, double cost);
    void TaskChange(int task, int previous, int current);
    void CustomerTaskDone(int task);
    void TaskUnlock(int task);
    void UnlockItemAds(int task, UnlockType unlockType);
    void OfferRWTaskClaim(int task, UnlockType unlockType);
    void UpgradeSpeedChange(int upgradeSpeed);
    void ClickMoney(double money);
    void MilestoneDone();
    // The time away in seconds comes before the income.
    void OfflineEarning(double second, double income);
    void OfflineEarningAds();

    // Gems
    void EarningOpen();
    void SoftCurrencyBuy(Text id);
    void ShopTap();
    void ShopClose();
    void EpicTap();
    void EpicUpgrade(Text epicID);
    void MissionTap();
    void MissionFinish(Text missionID);
    void MissionClaim(Text missionID);

    // Stories
    void CustomerRevealClick();
    void CustomerRevealDone();
    void CustomerNextStoryClick();
    void UIStory();
    void UIStoryClick(Text customer);
    void UIStoryChoose(Text customer);

    // Offers
    void OfferRWRandomShow();
    void OfferRWRandomClick(double amount, double timeClick);
    void ClaimRandom(double result);
    void OfferRWX2Show();
    void OfferRWX2Click(double amount, double timeClick);
    void ClaimX2(double result);
    void OfferRWAutoTapShow();
    void OfferRWAutoTapClick(double amount, double timeClick);
    void ClaimAutoTap(double result);

    // Activities
    void DonateShow(int type, double money);
    void DonateClaim(int type, double money);
    void ReplyToChatShow();
    void ReplyToChat(Text eventName, Text commentID, int commentCount);
    void ReplyToChatResult(Text eventName, int countCorrectComment);
    void TriviaShow();
    void Trivia(Text eventName, Text triviaID);
    void MinigamesShow(Text minigame);  // the name is put into lower case here
    void MinigamesOpen(Text minigame);
    void MinigamesTap(Text minigame);
    void MinigamesClose(Text minigame);
    void MinigamesClaimTotal(Text minigame, double result, Text theme);  // a result is sent as a whole number
    void MinigamesClaimAds(Text minigame, double result, Text theme);
    void ConferenceAnswer(Text id, Text result);
    void PhotoshootOptionCheck(int id, int step, Text theme);
    void PhotoshootRemakeover(double result, Text theme);
    void PhotoshootTakePhoto(double result, Text theme);

    // Read once, in Created: a later change neither adds nor removes that provider.
    bool campaignAttributionEnable = true;
    std::string campaignAttributionDevKey;
    std::string campaignAttributionAppID;
    // Unlike the campaign switch, this one is read again at each LogEventAttribution, so clearing
    // it later silences those events although the provider stays in the list.
    bool installAttributionEnable = true;
    std::string appTokenAndroid;
    std::string appTokenIOS;
    // The click tokens are handed to LogEventAttribution by the ad code, for full-screen and for
    // rewarded ads.
    std::string tokenFullAdsClickAndroid;
    std::string tokenVideoAdsClickAndroid;
    std::string tokenFullAdsClickiOS;
    std::string tokenVideoAdsClickiOS;
    engine::AnalyticsService::LogLevel logLevel = engine::AnalyticsService::LogLevel::Info;
    // Passed to the install-attribution provider with the log level when it is built; set both
    // before creation.
    engine::AnalyticsService::Environment environment = engine::AnalyticsService::Environment::Sandbox;

private:
    void Created() override;

    // Owned here and filled in Created, with the event provider first; calls reach the providers
    // in this order.
    std::vector<std::unique_ptr<IGameAnalytics>> _gameAnalytics;
};

}  // namespace game
