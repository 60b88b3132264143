/*
 * Plays the short pointer tutorials that run beside the main story and checks when a step appears,
 * what ends it and what is left afterwards. The set-up starts a game whose story has no rows, then
 * swaps the director's target and text lists for plain boxes. A test starts a sequence through the
 * director and follows it line by line with taps, while the show flags of the mini and live
 * managers tell whether that tutorial still counts as unfinished.
 */
#include "StoryFixture.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Rect.h"
#include "game/activities/live/GameLiveManager.h"
#include "game/activities/minigames/GameMiniManager.h"

namespace {

using game::GameMiniManager;

// Each tutorial has two lines, "<name> 0" and "<name> 1", over two bare targets of its own.
class SideTutorial : public test::StoryFixture {
protected:
    void SetUp() override {
        StartWithoutStory();
        auto& director = Director();
        // The game has to be running by now, since the lists belong to its director and the boxes
        // go under its Menus object.
        Replace("epic", director.lstRectEpicTutorial, director.lsConversationEpics);
        Replace("reply", director.lstRectReplyTutorial, director.lstConversationReply);
        Replace("interview", director.lstRectInterviewTutorial, director.lstConversationInterview);
        Replace("City", director.lstRectPhotoShootTutorial, director.lstConversationPhotoShoot);
    }

    void Replace(const std::string& name, game::GameTutorialManager::Targets& targets,
                 std::vector<std::string>& lines) {
        // Line and object share one name, and both lists keep the same order, so entry 1 of the
        // texts talks about entry 1 of the targets.
        lines = {name + " 0", name + " 1"};
        targets.clear();
        for (const std::string& line : lines) {
            engine::Rect& rect = engine::RectOf(engine::Find("Menus")->AddChild(line));
            // The counter runs on over the four calls, so the eight boxes stand side by side at
            // half height: "epic 0" at 0.1, "interview 0" at 0.5, "City 1" at 0.8.
            rect.anchorMin = rect.anchorMax = {0.1f * static_cast<float>(++_targets), 0.5f};
            rect.sizeDelta = {100, 100};
            targets.emplace_back(rect);
        }
    }

    // Without a target the tap goes to the object named like the line. A failed ASSERT leaves this
    // helper but not the calling test.
    void Follow(const std::string& line, const std::string& target = {}) {
        Step(0.5);
        ASSERT_TRUE(Sees(line)) << line;
        driver->Tap(engine::RectOf(*engine::Find(target.empty() ? line : target)).WorldPosition());
    }
    void StartInterview() {
        GameMiniManager::SetShowTutorial(true);
        Director().ShowTutorialInterview();
    }

private:
    int _targets = 0;
};

TEST_F(SideTutorial, OnlyAReleaseOnTheTargetEndsAStep) {
    StartInterview();
    Step(0.5);
    for (int miss = 0; miss < 3; ++miss) driver->Tap({270, 20});
    const auto& pointer = *Director().m_clickZoneRect->Owner().Get<engine::Animator>();
    // 1.331 is 1.1 cubed: three taps beside the target quicken the pointer three times and leave
    // the step open. The speed is back at 1 after the last step.
    EXPECT_FLOAT_EQ(pointer.GetFloat("_speed"), 1.331f);
    Follow("interview 0");
    EXPECT_TRUE(GameMiniManager::ShowTutorial());
    Follow("interview 1");
    EXPECT_FLOAT_EQ(pointer.GetFloat("_speed"), 1);
    EXPECT_FALSE(GameMiniManager::ShowTutorial());
    EXPECT_FALSE(Director().IsTutorialShowing());
}

TEST_F(SideTutorial, AStepWaitsForATargetThatIsRegisteredLater) {
    engine::Rect* late = Director().lstRectInterviewTutorial[1];
    Director().lstRectInterviewTutorial.pop_back();
    StartInterview();
    Follow("interview 0");
    Step(0.5);
    EXPECT_FALSE(Director().IsTutorialShowing());
    Director().AddInterviewTutorial(late, 1);
    Follow("interview 1");
}

TEST_F(SideTutorial, AStepWaitsWhileAPopupCoversItsTarget) {
    Menus().DisplayMissionPopup();
    StartInterview();
    Step(0.8);
    EXPECT_FALSE(Director().IsTutorialShowing());
    // This tap lands while the popup covers the target and must not use up the step, which is
    // still due below.
    driver->Tap(Director().lstRectInterviewTutorial[0]->WorldPosition());
    Tap("Missions/Card/Close");
    Follow("interview 0");
}

TEST_F(SideTutorial, TheReplyTutorialWaitsItsTurn) {
    StartInterview();
    game::GameLiveManager::SetShowTutorial(true);
    Director().ShowTutorialReply();
    for (const char* line : {"interview 0", "interview 1", "reply 0", "reply 1"}) Follow(line);
    EXPECT_FALSE(GameMiniManager::ShowTutorial());
    EXPECT_FALSE(game::GameLiveManager::ShowTutorial());
    EXPECT_TRUE(driver->Device().preferences.Has("show_reply_tutorial"));
}

TEST_F(SideTutorial, HiddenTargetsStrandNoMinigame) {
    engine::Find("epic 0")->SetActive(false);
    // A hidden first target refuses the whole sequence, while a hidden second one lets it start
    // and wait there.
    EXPECT_FALSE(Director().ShowTutorialEpic());
    engine::Find("epic 0")->SetActive(true);
    engine::Find("epic 1")->SetActive(false);
    EXPECT_TRUE(Director().ShowTutorialEpic());
    Follow("epic 0");

    engine::Find("interview 0")->SetActive(false);  // the mail was opened some other way
    // The epic's second step is still waiting here, and it must not hold up the interview.
    StartInterview();
    Follow("interview 1");
    EXPECT_FALSE(GameMiniManager::ShowTutorial());

    engine::Find("epic 1")->SetActive(true);
    Follow("epic 1");
    EXPECT_FALSE(Director().HasPointerSteps());
}

TEST_F(SideTutorial, AnEndedInvitationTakesOnlyItsOwnSteps) {
    StartInterview();
    Director().ShowTutorialEpic();
    Step(0.5);
    Director().DropMinigameTutorial();
    EXPECT_FALSE(GameMiniManager::ShowTutorial());
    Follow("epic 0");
}

TEST_F(SideTutorial, TheSecondDateIsAtTheBeachAndLeavesOutItsSecondLine) {
    Director().ShowDating2();
    // The date borrows the photo shoot's targets, but its text reads "Beach 0" where the list
    // holds "City 0".
    Follow("Beach 0", "City 0");
    Step(0.5);
    EXPECT_TRUE(Director().IsTutorialShowing());
    EXPECT_FALSE(Sees("Beach 1"));
}

TEST_F(SideTutorial, TheBoxStaysOnScreenAndOffItsTarget) {
    engine::Rect& target = *Director().lstRectEpicTutorial[0];
    Director().ShowTutorialEpic();
    for (const engine::Vec2 corner : {engine::Vec2(0.05f), {0.95f, 0.97f}, {0.5f, 0.5f}, {0.05f, 0.12f}}) {
        // The target moves while its step is showing, so the box has to find a new place each
        // time.
        target.anchorMin = target.anchorMax = corner;
        Step(0.6);
        const engine::Box box = engine::RectOf(*Director().m_clickZoneRect->Owner().Child("Dialog")).WorldBox();
        const engine::Box screen{{0, 0}, driver->World().ScreenSize()};
        EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max));
        EXPECT_TRUE(engine::IsEmpty(engine::Intersection(box, target.WorldBox())));
    }
}

}  // namespace
