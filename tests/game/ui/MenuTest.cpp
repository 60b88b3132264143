/*
 * Drives popup menus through showing, pressing and hiding in a simulated world whose time moves on
 * with Step and Frame. AddFading builds a hidden menu with a short fade; a test then hands it
 * callbacks, moves it onscreen and presses its buttons. The outcome is read from what the
 * callbacks counted and from whether the menu's object is active. The count of menus onscreen is
 * static, so the menus of a test share it.
 */
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Rect.h"
#include "game/activities/story/WelcomeMenu.h"
#include "game/ui/AnimatedMenu.h"
#include "game/ui/ClaimedPopupMenu.h"
#include "game/ui/ConfirmPopupMenu.h"
#include "game/ui/InfoPopupMenu.h"
#include "game/ui/OptionalPopupMenu.h"
#include "game/ui/RewardPopupMenu.h"
#include "support/TestWorld.h"

namespace game {
namespace {

class MenuTest : public testing::Test, protected test::TestWorld {
protected:
    // The object starts inactive, so it takes MoveOnscreen to show the menu. The tests step around
    // the fade of 0.3 seconds: 0.2 falls inside it and 0.4 past its end.
    template <class T>
    T& AddFading() {
        engine::Object& object = AddRoot("Popup");
        object.SetActive(false);
        object.Add<engine::ClipPlayer>();
        T& menu = object.Add<T>();
        menu.m_fadeOut = engine::MakeClip({.name = "Out", .length = 0.3f});
        return menu;
    }

    static bool Shown(const Menu& menu) { return menu.Owner().ActiveInScene(); }
};

TEST_F(MenuTest, CountsEachMenuOnceAndHidesAfterItsFade) {
    auto& menu = AddFading<PopupMenu>();
    auto& uncounted = AddFading<PopupMenu>();
    // Without this flag the menu is shown but left out of the count, so the three calls below give
    // 1.
    uncounted.checkShowScreen = false;
    menu.MoveOnscreen();
    menu.MoveOnscreen();
    uncounted.MoveOnscreen();
    EXPECT_EQ(Menu::OnscreenCount(), 1);

    int finished = 0;
    menu.MoveOffscreen();
    uncounted.MoveOffscreen([&] { ++finished; });
    EXPECT_EQ(Menu::OnscreenCount(), 0);
    Step(0.2);
    EXPECT_TRUE(Shown(menu));
    Step(0.2);
    EXPECT_FALSE(Shown(menu));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Shown(uncounted)) << "a given action replaces the deactivation";
}

TEST_F(MenuTest, TakesOnePressOnlyAndNoneDuringTheGuard) {
    auto& confirm = AddFading<ConfirmPopupMenu>();
    auto& offer = AddFading<RewardPopupMenu>();
    int confirmed = 0;
    int paid = 0;
    // Both answers raise the same counter, so a total of 1 proves that OK also shuts out Back.
    confirm.Set([&] { ++confirmed; }, [&] { ++confirmed; });
    offer.Set(true, 5, OFFER_TYPE::random, {}, [&](OFFER_TYPE, double) { ++paid; });
    confirm.MoveOnscreen();
    offer.MoveOnscreen();

    // The guard ends between 0.6 and 0.8 seconds after showing: the press here is dropped, and one
    // after the next step counts.
    Step(0.6);
    confirm.OnOK();
    EXPECT_EQ(confirmed, 0);
    Step(0.2);
    for (int press = 0; press < 2; ++press) {
        confirm.OnOK();
        confirm.OnBack();
        offer.FreeClicked();
        Frame();
    }
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(paid, 1);
}

TEST_F(MenuTest, ShowingItAgainCancelsThePendingHide) {
    auto& menu = AddFading<ConfirmPopupMenu>();
    menu.MoveOnscreen();
    Step(1);
    menu.OnBack();
    // The fade of 0.3 seconds is still running here. If showing the menu did not cancel the hide,
    // it would be gone after the next step.
    Step(0.1);
    menu.MoveOnscreen();
    Step(1);
    ASSERT_TRUE(Shown(menu));

    int presses = 0;
    menu.Set(
        [&] {
            // The first press shows the menu again from inside its own action, and that must win
            // over the hide that a press brings. The second press leaves it to close.
            if (++presses == 1) menu.MoveOnscreen();
        },
        {});
    menu.OnOK();
    menu.OnOK();
    EXPECT_EQ(presses, 1) << "the guard starts over";
    Step(1);
    EXPECT_TRUE(Shown(menu)) << "its own action showed it again";
    EXPECT_EQ(Menu::OnscreenCount(), 1);

    menu.OnOK();
    Step(1);
    EXPECT_FALSE(Shown(menu));
    EXPECT_EQ(Menu::OnscreenCount(), 0);
}

TEST_F(MenuTest, ChooserMarksThePickAndIsDeafOnceAnswered) {
    auto& chooser = AddFading<OptionalPopupMenu>();
    for (const char* number : {"1", "2"})
        chooser.optionals.emplace_back(chooser.Owner().AddChild(number).AddChild("Select"));
    std::string calls;
    chooser.SetListener([&](int option) { calls += std::to_string(option); }, [&] { calls += "Y"; },
                        [&] { calls += "N"; });
    // No step follows, so the chooser must take presses at once, unlike the guarded popups above.
    chooser.MoveOnscreen();

    chooser.OnSelected(*chooser.Owner().Child("2"));
    chooser.OnYes();
    chooser.OnSelected(*chooser.Owner().Child("1"));
    chooser.OnNo();
    EXPECT_EQ(calls, "2Y");
    EXPECT_FALSE(chooser.optionals[0]->ActiveSelf());
    EXPECT_TRUE(chooser.optionals[1]->ActiveSelf());
}

TEST_F(MenuTest, AClaimAndANicknameAreHandedOverOnce) {
    auto& claim = AddFading<ClaimedPopupMenu>();
    auto& welcome = AddFading<WelcomeMenu>();
    welcome.m_nickName = welcome.Owner().AddChild("Field").Add<engine::InputField>();
    double paid = 0;
    std::string names;
    // A second payment would make 10, and so would doubling for x2; the expected 5 rules out both.
    claim.Set(5, OFFER_TYPE::x2, [&](OFFER_TYPE, double amount) { paid += amount; });
    welcome.Set([&](const std::string&) { names += "replaced"; });
    welcome.Set([&](const std::string& name) { names += name; });
    claim.MoveOnscreen();
    welcome.MoveOnscreen();

    welcome.PlayClicked();
    Step(1);
    EXPECT_TRUE(Shown(welcome)) << "an empty name is refused";
    welcome.m_nickName->SetText("Ana");
    for (int press = 0; press < 2; ++press) {
        claim.Claimed();
        welcome.PlayClicked();
    }
    Step(1);
    EXPECT_EQ(paid, 5);
    EXPECT_EQ(names, "Ana");
    EXPECT_FALSE(Shown(claim) || Shown(welcome));
}

TEST_F(MenuTest, InfoPopupLeavesByItselfAndAnimatedMenuSlides) {
    auto& info = AddFading<InfoPopupMenu>();
    info.m_AutoHide = true;
    info.MoveOnscreen();
    auto& sliding = AddRoot("Sliding").Add<AnimatedMenu>();
    sliding.Init();
    sliding.MoveOnscreen();
    // At 0.9 seconds the slide has arrived and the popup is still there. At 1.25 the popup has
    // gone, fade included, with no call to hide it.
    Step(0.9);
    EXPECT_TRUE(Shown(info));
    EXPECT_NEAR(engine::RectOf(sliding.Owner()).WorldPosition().x, 270, 0.01);

    sliding.MoveOffscreen();
    Step(0.35);
    EXPECT_FALSE(Shown(info));
    EXPECT_FALSE(Shown(sliding));
}

}  // namespace
}  // namespace game
