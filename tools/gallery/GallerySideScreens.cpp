// The screens that the scripted player has no reason to open.
#include "engine/device/AdMediation.h"
#include "gallery/Gallery.h"
#include "game/activities/live/RewardReplyToChatPopMenu.h"
#include "game/core/GameManager.h"
#include "game/services/GameAdsManager.h"
#include "game/ui/MenuManager.h"

namespace gallery {

// The order matters: the hour away comes after the menus, and its popup is photographed before the
// claim is tapped. Missing buttons are passed over, because the results of Tap are not checked
// here.
void Gallery::VisitSideScreens() {
    VisitMenus();
    _driver.Away(3600);
    _driver.Step(1);
    Shoot("offline earnings");
    Tap("/Rewards/Claim", 3);
    VisitRarePopups();
    VisitHouseAds();
}

void Gallery::VisitMenus() {
    // A button that is not there leaves no picture, rather than one of the wrong screen under its
    // name.
    const auto visit = [&](const std::string& button) {
        if (Tap("/" + button)) Shoot(button);
    };
    // The buttons of a list are tapped one after another with nothing closed in between; the
    // closing taps follow the loop.
    for (const char* button : {"SettingButton", "Reset"}) visit(button);
    Tap("/Keep");
    Tap("/Back");
    for (const char* button : {"StoryButton", "StoryC1", "StoryC2", "StoryC3"}) visit(button);
    Tap("/Close");
    for (const char* button : {"MissionButton", "EpicButton", "ShopButton"}) {
        visit(button);
        Tap("/Close");
    }
}

// These come only on a bad day, with another configuration, or to a tester.
void Gallery::VisitRarePopups() {
    using game::OFFER_TYPE;
    game::MenuManager& menus = game::Hub().MenuManager();
    const auto loseReplyGame = [&] {
        menus.GetRewardReplyToChatPopUp()->MoveOnscreen();
        menus.GetRewardReplyToChatPopUp()->OnSetup(0, 0, 0, 5, {}, {});
    };
    // Each action only brings its popup up. The loop below does the waiting, the picture and the
    // closing for all alike.
    const std::vector<std::pair<const char*, engine::Action>> rare{
        {"no connection", [&] { menus.DisplayNoConnection(); }},
        {"error", [&] { menus.DisplayError("Something went wrong."); }},
        {"money offer", [&] { menus.DisplayOfferPopup(OFFER_TYPE::random, true, 1234567, true, 0); }},
        {"double offer", [&] { menus.DisplayOfferPopup(OFFER_TYPE::x2, true, 120, false, 0); }},
        {"auto tap offer", [&] { menus.DisplayOfferPopup(OFFER_TYPE::auto_tap, true, 30, false, 0); }},
        {"reply game lost", loseReplyGame},
        {"cheat menu", [&] { menus.DisplayCheatPopup(); }}};
    for (const auto& [name, show] : rare) {
        show();
        _driver.Step(1);
        Shoot(name);
        _driver.Back();
        // Gives the popup a second to leave before the next one is shown.
        _driver.Step(1);
    }
}

// Straight from the service, since the game stops asking for ads after the opening tutorial.
void Gallery::VisitHouseAds() {
    engine::AdMediation& ads = engine::TheDevice().ads;
    const game::GameAdsManager& units = game::Hub().GameAdsManager();
    for (const auto& [format, unit] :
         {std::pair(engine::AdFormat::Rewarded, units.mediationAndroidRewardedUnitId),
          std::pair(engine::AdFormat::Interstitial, units.mediationAndroidInterstitialUnitId)}) {
        ads.Show(format, unit);
        _driver.Step(1);
        Shoot("house ad " + unit);
        // Waits for the countdown to reach zero, or for the ad to be gone, for at most 60 s.
        // Screen() is tested first because it is dereferenced after that.
        _driver.StepUntil([&] { return !ads.Screen() || ads.Screen()->secondsLeft <= 0; }, 60);
        _driver.Step(0.5);
        Shoot("house ad " + unit + " over");
        // Closes this ad before the next format is shown; if it has already gone, the tap does
        // nothing.
        Tap("/Screen/Close", 3);
    }
}

}  // namespace gallery
