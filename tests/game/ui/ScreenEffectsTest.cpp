#include <map>

#include "MenuFixture.h"
#include "engine/ui/Affine.h"
#include "engine/ui/InterfaceWalk.h"
#include "game/core/GameManager.h"
#include "game/core/GamePoolingManager.h"
#include "game/services/OfferType.h"

namespace game {
namespace {

using ScreenEffectsTest = test::MenuFixture;

// The place of each drawn interface object in the order of drawing, from the bottom up.
std::map<const engine::Object*, int> DrawingOrder() {
    std::map<const engine::Object*, int> order;
    engine::WalkInterface(engine::WalkPurpose::Drawing, [&](const engine::Visit& visit) {
        order.emplace(visit.object, static_cast<int>(order.size()));
    });
    return order;
}

// Where the active object of that name, or a drawn object below it, first and last comes in the drawing.
std::pair<int, int> DrawnBetween(const std::map<const engine::Object*, int>& order, std::string_view name) {
    std::pair span{-1, -1};
    for (const auto& [object, place] : order) {
        bool below = false;
        for (const engine::Object* up = object; up && !below; up = up->Parent()) below = up->Name() == name;
        if (!below) continue;
        span.first = span.first < 0 ? place : std::min(span.first, place);
        span.second = std::max(span.second, place);
    }
    return span;
}

// The coins fly to the counters, but a popup or a letter that opens meanwhile covers them, as do the dialogues above.
TEST_F(ScreenEffectsTest, CoinsGemsAndTheInstantMoneyToastLieOverTheHeadBarButUnderALaterPopup) {
    const std::pair<const char*, engine::Action> openers[] = {
        {"FinishTaskPopup", [] { Menus().DisplayFinishTaskPopup({}); }},
        {"Open", [&] { Tap("MailButton", 0); }},
    };
    for (const auto& [popup, open] : openers) {
        Start();
        GameManager::Instance().ShowMinigames(0);  // its letter waits behind the mail button
        ASSERT_TRUE(WaitFor("MailButton"));
        Menus().DisplayRewardedPopup(500, OfferTypeName(OFFER_TYPE::random));  // its toast and its fountain of coins
        auto& effects = Hub().GamePoolingManager();
        effects.AddMoneyButtonEffect({300, 0}, {-300, 800});
        effects.AddGemEffect({300, 0}, {300, 800});
        Step(0.2);
        open();
        Step(0.6);

        const auto order = DrawingOrder();
        const int popupFrom = DrawnBetween(order, popup).first;
        const int headTo = DrawnBetween(order, "HeadBar").second;
        ASSERT_GE(popupFrom, 0) << popup;
        ASSERT_GE(headTo, 0);
        for (const char* effect : {"RandomToast", "MoneyBurst", "FlyingCoin", "FlyingGem"}) {
            const auto [from, to] = DrawnBetween(order, effect);
            ASSERT_GE(from, 0) << effect << " is not on screen";
            EXPECT_GT(from, headTo) << effect << " lies under the counters that it flies to";
            EXPECT_LT(to, popupFrom) << effect << " lies over " << popup;
        }
    }
}

// The coins of an instant-money claim fly from the money button to the counter, across the toast that names it.
TEST_F(ScreenEffectsTest, TheInstantMoneyToastStaysOverItsCoins) {
    Start();
    Menus().DisplayRewardedPopup(500, OfferTypeName(OFFER_TYPE::random));
    Hub().GamePoolingManager().AddMoneyButtonEffect({300, 0}, {-300, 800});
    Step(0.2);

    const auto order = DrawingOrder();
    const int toastFrom = DrawnBetween(order, "RandomToast").first;
    ASSERT_GE(toastFrom, 0);
    for (const char* coins : {"MoneyBurst", "FlyingCoin"}) {
        const auto [from, to] = DrawnBetween(order, coins);
        ASSERT_GE(from, 0) << coins << " are not on screen";
        EXPECT_LT(to, toastFrom) << coins << " cover the toast's figure";
    }
}

// What the object of that path shows on screen, in pixels; empty when it is not drawn.
engine::Box ShownBox(std::string_view pathEnd) {
    engine::Box shown;
    engine::WalkInterface(engine::WalkPurpose::Drawing, [&](const engine::Visit& visit) {
        if (("/" + visit.object->Path()).ends_with(pathEnd)) shown = visit.ShownBox();
    });
    return shown;
}

TEST_F(ScreenEffectsTest, TheInvitationNoticeLeavesTheLiveBadgesFree) {
    Start();
    GameManager::Instance().ShowMinigames(0);
    Step(1);
    const engine::Box notice = ShownBox("/Conference/New");
    ASSERT_FALSE(engine::IsEmpty(notice));
    for (const char* badge : {"/LiveBox/Live", "/LiveBox/Viewers"}) {
        const engine::Box shown = ShownBox(badge);
        ASSERT_FALSE(engine::IsEmpty(shown)) << badge;
        EXPECT_TRUE(engine::IsEmpty(engine::Intersection(notice, shown))) << badge << " lies under the notice";
    }
}

}  // namespace
}  // namespace game
