/*
 * Plays the main screen through its controls: the view slider, the money button, the timed offers,
 * the boost timers, the chat and the head bar. Tests start from the fixture's save, or seed their
 * own before starting, then tap and step the clock and read the outcome from the game state, the
 * logged events or the boxes on screen. Where an offer is concerned, the point is mostly that it
 * pays once, however the taps and its closing fall together.
 */
#include <fmt/format.h>

#include "MenuFixture.h"
#include "engine/device/System.h"
#include "engine/scene/World.h"
#include "engine/ui/Affine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "game/content/EpicDatabase.h"
#include "game/economy/EconomyOnScreenItem.h"
#include "game/room/RoomManager.h"
#include "game/services/CheatPopupMenu.h"
#include "game/ui/HeadMenu.h"
#include "game/ui/MakeoverMenu.h"
#include "game/ui/MenuParts.h"

namespace game {
namespace {

using MainScreenTest = test::MenuFixture;

TEST_F(MainScreenTest, SliderPicksTheViewFromThePressAndItsPlace) {
    Start();
    // Presses the grip, drags it up by the given pixels and holds it for the given time before
    // letting go. Screen y runs down, so up is subtracted. The 0.7 seconds after the release let
    // the view settle before it is read, and the grip is looked up anew because it moves with the
    // view.
    const auto press = [&](double seconds, float pixelsUp) {
        engine::Vec2 at = Control("Grip").value().at;
        driver->Down(at);
        at.y -= pixelsUp;
        driver->Move(at);
        Step(seconds);
        driver->Up(at);
        Step(0.7);
        return Hub().RoomManager().RoomView();
    };
    EXPECT_EQ(press(0.1, 0), RoomViewType::Full);
    EXPECT_EQ(press(0.1, 0), RoomViewType::UI);
    // After a short press the present view decides, which is why two equal presses gave Full and
    // then UI. After a long one the place counts: 60 pixels up gives Mini, and a hold without a
    // drag gives Full.
    EXPECT_EQ(press(0.6, 60), RoomViewType::Mini);
    EXPECT_EQ(press(0.6, 0), RoomViewType::Full);
}

TEST_F(MainScreenTest, EagerTappingBringsAutoTapWhichRestsInTheSettings) {
    SeedConfig(R"({"config_ads": {"autoTapDelta": 1000}})");
    Start();
    Step(46);
    Menus().DisplayMoneyGet(true);
    for (int taps = 0; taps < 3; ++taps) Tap("MoneyButton", 0.2);
    EXPECT_FALSE(Control("AutoTapOffer"));
    Tap("MoneyButton");
    Tap("AutoTapOffer", 5);
    // Four taps by hand, then five seconds of auto tap at six a second, make 34, give or take one
    // at the edges.
    EXPECT_NEAR(static_cast<double>(Events("click_money").size()), 4 + 5 * 6, 1);
    // The mission counts the four taps by hand and leaves out the automatic ones, although both
    // are logged as click_money.
    EXPECT_EQ(State().userProperties.GetMissionProcessTimes("M8"), 4);

    Tap("SettingButton");
    const float remaining = Ads().AutoTapRemaining();
    Step(2);
    // Exact equality is meant: while the settings are open the time stands still, so two seconds
    // take nothing off it.
    EXPECT_EQ(Ads().AutoTapRemaining(), remaining);
}

TEST_F(MainScreenTest, InstantMoneyIsPaidOnceAndDoesNotOutstayACutScene) {
    Start();
    ASSERT_TRUE(WaitFor("RandomOffer", 35));
    Step(1);
    const auto take = [] { Menus().headMenu->RandomOfferClicked(); };
    // The offer is worth 20 seconds of income. Paid runs no frame, so no idle income mixes into
    // the amount and it can be compared exactly.
    EXPECT_EQ(Paid(take), 20 * State().TotalMoneyPerSecond());
    Step(0.05);
    EXPECT_EQ(Paid(take), 0) << "it is fading out";

    Step(1);
    ASSERT_TRUE(WaitFor("RandomOffer", 35));
    Menus().DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, true, false, false);
    // The offer's time has to run out behind the cut scene, so that ending the scene does not
    // bring back an offer from before it.
    Step(11);
    Menus().DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, false, false, false);
    EXPECT_FALSE(Menus().RewardRandom()->ActiveInScene());
}

// The finger comes down while the offer is up and lifts as its window closes and the button fades out.
TEST_F(MainScreenTest, AnOfferTappedAsItsWindowClosesStillPaysOnce) {
    Start();
    const HeadMenu& head = *Menus().headMenu;
    for (const auto& [offer, button] :
         {std::pair{"RandomOffer", head._randomOffer}, {"X2Offer/Offer", head._x2Offer}}) {
        ASSERT_TRUE(WaitFor(offer, 300)) << offer;
        const engine::Vec2 at = Control(offer)->at;
        driver->Down(at);
        // Runs frame by frame to catch the first one in which the button is leaving, with 900
        // frames as a limit so that an offer that stays fails the assertion below instead of
        // hanging the test.
        for (int frames = 0; frames < 15 * 60 && !MenuParts::IsLeaving(button); ++frames) driver->Frame();
        ASSERT_TRUE(MenuParts::IsLeaving(button)) << offer;
        driver->Up(at);
        if (Control(offer)) driver->Tap(Control(offer)->at);  // a second tap in the fade takes nothing more
        Step(1);
    }
    EXPECT_EQ(Events("offer_rw_random_claim").size(), 1U);
    EXPECT_EQ(Events("offer_rw_x2_claim").size(), 1U);
}

// Both fingers lift in the same frame, before the offer has begun to leave.
TEST_F(MainScreenTest, TwoFingersOnAnOfferTakeItOnce) {
    using Kind = engine::InputEvent::Kind;
    Start();
    for (const std::string offer : {"RandomOffer", "X2Offer/Offer"}) {
        ASSERT_TRUE(WaitFor(offer, 300)) << offer;
        Step(1);
        const engine::Vec2 at = Control(offer)->at;
        // Both touches are sent before the frame is run, so the two fingers come down together in
        // one frame and lift together in the next.
        for (const Kind kind : {Kind::Down, Kind::Up}) {
            for (const int finger : {0, 1}) driver->Touch(kind, at, finger);
            driver->Frame();
        }
        Step(1);
    }
    EXPECT_EQ(Events("offer_rw_random_claim").size(), 1U);
    EXPECT_EQ(Events("offer_rw_x2_claim").size(), 1U);
    EXPECT_EQ(State().userProperties.GetMissionProcessTimes("M6"), 1);
}

// Their time is written in whole seconds, which in the last one would leave the pill empty.
TEST_F(MainScreenTest, BoostTimersShowTheirLastSecond) {
    Start();
    Ads().SetX2(1.5f);
    Ads().SetAutoTap(1.5f);
    Step(0.8);
    // About 0.7 seconds are left, which cut down to whole seconds would be 0. The check makes sure
    // that the timers really are in their last second before their text is read.
    ASSERT_LT(Ads().X2Remaining(), 1);
    const auto texts = driver->Look().texts;
    for (const std::string timer : {"X2Timer/Time", "AutoTapTimer/Time"}) {
        const auto shown = std::ranges::find_if(texts, [&](const auto& text) { return text.path.ends_with(timer); });
        ASSERT_NE(shown, texts.end()) << timer;
        EXPECT_EQ(shown->text, "01") << timer;
    }
}

// The restyle buttons stand where her clothes are, which a short screen brings down beside the tray's buttons and
// a close view out to the side offers.
TEST_F(MainScreenTest, TheSideOffersLeaveTheRestyleButtonsFree) {
    std::string tasks;
    for (int id = 1; id <= 12; ++id)
        tasks += (id > 1 ? "," : "") +
                 fmt::format(R"({{"ID": {}, "Customer": "C1", "Level": 99, "Deco": 1, "Complete": true}})", id);
    // The size and the save are set before Start, so each height gets a new game with twelve
    // finished tasks and the restyle buttons that go with them.
    for (const float height : {960.0f, 1260.0f}) {
        options.size = {540, height};
        SeedSave(R"({"MyName": "Ana", "Tasks": [)" + tasks + R"(], "Users": [{"Name": "C1", "Money": 1000,
            "Milestone": 4, "RevealViewed": true, "TutorialViewed": ["All"]}]})");
        Start();
        for (const char* room : {"MakeupButton", "DressupButton"}) {
            Tap(room, 2.5);
            // The three offers are switched on by hand, so that they stand together without
            // waiting for their separate times.
            engine::SetActive(Menus().headMenu->_x2Offer, true);
            engine::SetActive(Menus().makeoverMenu->_autoTapOfferTrans, true);
            engine::SetActive(Menus().headMenu->_randomOffer, true);
            Step(1);
            const auto icons = engine::Find("ChangeIcons")->GetAllBelow<EconomyOnScreenItem>(false);
            // Without this minimum the loops below would have nothing to compare and would pass on
            // an empty room.
            ASSERT_GE(icons.size(), 4U) << room;
            for (engine::Object* offer :
                 {Menus().headMenu->_x2Offer.Get(), Menus().makeoverMenu->_autoTapOfferTrans.Get(),
                  Menus().headMenu->_randomOffer.Get()}) {
                const engine::Box covered = engine::RectOf(*offer).WorldBox();
                for (EconomyOnScreenItem* icon : icons)
                    EXPECT_TRUE(
                        engine::IsEmpty(engine::Intersection(covered, engine::RectOf(icon->Owner()).WorldBox())))
                        << icon->Owner().Name() << " under " << offer->Name() << ", " << height << " high";
            }
        }
    }
}

// Over the raised tray a short screen has no room for the chat below her face, and a tall one has.
TEST_F(MainScreenTest, TheChatStaysClearOfTheTrayAndItsButtonsOrMakesWay) {
    for (const float height : {960.0f, 1260.0f}) {
        options.size = {540, height};
        Start();
        for (const RoomViewType view : {RoomViewType::UI, RoomViewType::Mini, RoomViewType::Full}) {
            Menus().makeoverMenu->UpdateRoomView(view, true, 0.2f);
            Step(1);
            engine::Object& chat = *engine::Find("Stream/ChatBox");
            const auto* look = chat.Get<engine::CanvasGroup>();
            // A chat box without a canvas group has nothing to fade it and counts as shown.
            const bool shown = !look || look->alpha > 0;
            // Of the six combinations, just the 960 high screen in the Mini view hides the chat.
            // In the others it must be there, and its lower edge must not reach below the top of
            // the speed toggle.
            EXPECT_EQ(shown, height > 960 || view != RoomViewType::Mini) << height << " high, view " << int(view);
            if (!shown) continue;
            const float toggleTop = engine::RectOf(*engine::Find("SpeedToggle")).WorldBox().max.y;  // y runs up
            EXPECT_GE(engine::RectOf(chat).WorldBox().min.y, toggleTop) << height << " high, view " << int(view);
        }
    }
}

TEST_F(MainScreenTest, GemBadgeFollowsTheCheapestEpic) {
    Start();
    double cheapest = 1e9;
    for (const EpicRef& epic : EpicDatabase::Get()) cheapest = std::min(cheapest, epic->GetCostDatabase(1));
    const engine::Object& badge = *Menus().headMenu->_gemNotification;
    // The save names no gems, so these steps stand one gem below the lowest first-level price,
    // then exactly on it, then below it again. The badge has to go out as well as come on.
    Menus().AddGem(static_cast<int>(cheapest) - 1);
    EXPECT_FALSE(badge.ActiveSelf());
    Menus().AddGem(1);
    EXPECT_TRUE(badge.ActiveSelf());
    Menus().AddGem(-1);
    EXPECT_FALSE(badge.ActiveSelf());
}

TEST_F(MainScreenTest, MilestoneSegmentsShareTheBarByTasksAndGetTheirStars) {
    Start();
    const float bar = Menus().headMenu->_milestoneContent->Size().x;
    // The first milestone takes three tasks, so its segment is three parts of the bar out of as
    // many as the room manager has tasks; with twelve tasks that would be a quarter.
    EXPECT_NEAR(Menus().MilestoneRect(0)->Size().x, bar * 3 / static_cast<float>(Hub().RoomManager().NumberTask()),
                0.1);
    Menus().UpdateMilestoneGroupStatus(1);
    for (const int milestone : {0, 1}) {
        const engine::Object& segment = Menus().MilestoneRect(milestone)->Owner();
        EXPECT_EQ(segment.Child("Done")->ActiveSelf(), milestone == 0);
        EXPECT_EQ(segment.Child("Makeup")->ActiveSelf(), milestone == 1);
    }
}

TEST_F(MainScreenTest, ThreeLongPressesInARowOnTheMoneyOpenTheCheatMenu) {
    Start();
    // The cheat entry has to equal the running app's version, which is read from the device of the
    // first start. The configuration is then seeded and the game started again to take it up.
    SeedConfig(R"({"config_game": {"cheat": ")" + engine::TheDevice().system.Info().appVersion + R"("}})");
    Start();
    const auto press = [&](double seconds) {
        const engine::Vec2 at = Control("HeadBar/Money").value().at;
        driver->Down(at);
        Step(seconds);
        driver->Up(at);
        Step(0.1);
    };
    // The first two long presses are undone by the short one, and the last two bring the count
    // back to two, so the menu is still closed. The press after the check is the third in a row.
    for (const double seconds : {2.1, 2.1, 0.5, 2.1, 2.1}) press(seconds);
    EXPECT_FALSE(Menus().cheatPopup->Owner().ActiveInScene()) << "a short press starts the count over";
    press(2.1);
    EXPECT_TRUE(Menus().cheatPopup->Owner().ActiveInScene());
}

TEST_F(MainScreenTest, LockedRoomRefusesAndResetAsksFirst) {
    Start();
    Tap("DressupButton");
    EXPECT_TRUE(Hub().RoomManager().IsRoom(Room::Makeup));

    Tap("SettingButton");
    Tap("Restart/Reset");
    Tap("Keep");
    // Level 5 comes from the fixture's save and is still there after "Keep", so asking alone has
    // changed nothing.
    EXPECT_EQ(State().GetTaskLevelReal(1), 5);
    Tap("Restart/Reset");
    Tap("Confirm", 2);
    // A new game may hold the first task at level 0 or 1; what matters is that the saved 5 is
    // gone.
    EXPECT_LE(State().GetTaskLevelReal(1), 1);
    EXPECT_FALSE(Sees("Settings"));
}

}  // namespace
}  // namespace game
