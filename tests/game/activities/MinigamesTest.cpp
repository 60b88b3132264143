/*
 * Tests the two minigames: the photoshoot's scoring as plain functions, then whole rounds of both
 * on the screen. A round is started by Accept, with 0 for the conference and 1 for the shoot,
 * played with taps, and ended by Claim or by Watch, which pays double. Besides the payment, the
 * tests guard what surrounds a round: the character and the interface must come back as they were,
 * and new tables must not disturb a round that is running.
 */
#include "ActivityFixture.h"
#include "engine/animation/Animator.h"
#include "engine/device/AdMediation.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/pictures/Stage.h"
#include "engine/ui/Image.h"
#include "game/activities/minigames/Photoshoot.h"
#include "game/activities/minigames/PhotoshootScore.h"
#include "game/activities/minigames/PressConference.h"
#include "game/ui/Menu.h"

namespace {

namespace Score = game::PhotoshootScore;

TEST(PhotoshootScore, PointsOfAnOption) {
    // Options count from 1, so option 2 gets the middle value, while 0 and -1 choose nothing and
    // give nothing. Options 4 and 5 lie past the three listed values and give more than any of
    // them.
    for (const auto& [option, points] : {std::pair{-1, 0}, {0, 0}, {1, 3}, {2, 1}, {3, 2}, {4, 6}, {5, 4}})
        EXPECT_EQ(Score::Points({3, 1, 2}, option), points) << option;
}

TEST(PhotoshootScore, StarsOfThirtyPoints) {
    // The scores stand on both sides of each limit: 21, 9 and 3 are 70, 30 and 10 percent of 30,
    // and one point less loses a star.
    for (const auto& [score, stars] : {std::pair{21, 3}, {20, 2}, {9, 2}, {8, 1}, {3, 1}, {2, 0}})
        EXPECT_EQ(Score::Stars(score, 30), stars) << score;
}

using Conference = test::ActivityFixture;

TEST_F(Conference, PaysTheGradesAndGivesTheCharacterBack) {
    StartAt(2);
    const engine::Handle<engine::Object> character = engine::Find("Character");
    const engine::Object* home = character->Parent();
    for (const auto& [claim, seconds] : {std::pair{"Rewards/Claim", 6}, {"Rewards/Watch", 12}}) {
        Accept(0);
        // The conference borrows the character itself by moving it under another parent, so its
        // parent, active state and isSitting have to be restored before the second round can start
        // like the first.
        EXPECT_EQ(character->Parent()->Name(), "PlayerPosition");
        for (const std::string grade : {"Good", "Medium", "Bad"}) Answer(grade);
        EXPECT_EQ(SecondsPaidBy(claim), seconds);
        ASSERT_TRUE(InterfaceIsBack());
        ASSERT_TRUE(engine::IsActive(character));
        EXPECT_EQ(character->Parent(), home);
        EXPECT_EQ(character->Get<engine::Animator>()->GetFloat("isSitting"), 0);
    }
    EXPECT_EQ(game::Menu::OnscreenCount(), 0);
}

TEST_F(Conference, ConfiguredPointsAndAnAbandonedVideo) {
    // Medium is left out of the answers and so needs a value from elsewhere; the expected 6 fits 5
    // for Good, 2 for Medium and -1 for Bad.
    SeedConfig(R"({"config_minigames": {"disappear_countdown": 30, "answer": {"Good": 5, "Bad": -1},
                                        "minigames": [{"name": "Conference", "countdown": 90, "count": 3}]}})");
    StartAt(2);
    Accept(0);
    Answer("Good");
    Answer("Medium");
    Answer("Bad");
    // Ads have to be on for Watch to open one. Closing it early must neither double the reward nor
    // lose it, so Claim still pays the plain 6.
    game::Hub().GameAdsManager().SetIsNoAds(false);
    Tap("Rewards/Watch", 1);
    ASSERT_TRUE(driver->Device().ads.Screen());
    driver->Device().ads.CloseScreen();
    Step(2);
    EXPECT_EQ(SecondsPaidBy("Rewards/Claim"), 6);
}

TEST_F(Conference, NewTablesWaitUntilItIsOver) {
    StartAt(2);
    const engine::Handle<engine::Object> card = engine::Find("Cards/Content/7");
    Accept(0);
    // New tables replace the cards, but the old card must survive while the conference runs. The
    // handle turns false once its object is gone, which tells the rebuilt card from the old one at
    // the same path.
    game::Hub().RoomManager().UpdateDatabaseEconomy();
    Step(1);
    EXPECT_TRUE(card);
    PlayConference();
    EXPECT_FALSE(card);
    EXPECT_TRUE(WaitFor("Content/7"));
}

TEST_F(Conference, WithoutQuestionsItGoesToItsReward) {
    SeedConfig(R"({"config_minigames": {"disappear_countdown": 30, "minigames": [{"name": "Conference"}]}})");
    StartAt(2);
    Accept(0);
    Tap("Rewards/Claim");
    EXPECT_TRUE(InterfaceIsBack());
}

// The call for the next question comes from the one who then asks it.
TEST_F(Conference, TheNextQuestionIsCalledForByItsAsker) {
    StartAt(2);
    Accept(0);
    // An empty string stands for a missing portrait, image or sprite; the check that asker is not
    // empty keeps two missing pictures from comparing as equal.
    const auto pictureOf = [](const engine::Object* portrait) {
        const engine::Object* picture = portrait ? portrait->FindBelow("Picture") : nullptr;
        const auto* image = picture ? picture->Get<engine::Image>() : nullptr;
        return image && image->GetSprite() ? image->GetSprite()->path : std::string();
    };
    const std::string asker = pictureOf(engine::Find("Interview/Question/Reporter"));
    ASSERT_FALSE(asker.empty());
    const std::string call = engine::FindComponent<game::PressConference>()->m_nextQuestion;
    for (int question = 0; question < 2; ++question) {
        ASSERT_TRUE(WaitFor("Answers/0"));
        Step(0.5);
        Tap("Answers/0", 2);
        const auto texts = driver->Look().texts;
        const auto said = std::ranges::find(texts, call, &engine::Look::Label::text);
        ASSERT_NE(said, texts.end()) << question;
        const engine::Object* bubble = engine::Find(said->path)->Parent();
        EXPECT_EQ(pictureOf(bubble->Child("Speaker")), asker) << question;
        Step(2.5);
    }
    ASSERT_TRUE(WaitFor("Answers/0"));
    Step(0.5);
    Tap("Answers/0", 2);
    EXPECT_FALSE(Sees(call)) << "none after the last";
}

class Photoshoot : public test::ActivityFixture {
protected:
    Photoshoot() {
        // The three numbers are the points of options 1 to 3, and the items are asked in this
        // order: hair, lips, blouse, feet. _Lips is a texture on the face's material, while hair
        // and blouse are models switched on and off.
        chapter["minigames"] = Document::parse(R"({"1": {"Theme": "GARDEN", "Milestone": 4,
            "Makeup": ["Hair:3:1:2", "Face._Lips:1:3:2"], "Cloth": ["Blouse:2:2:3", "Foot:3:3:1"]}})");
    }

    // Answers one task after another from the one on screen; a list shorter than the tasks leaves
    // the rest open.
    void Choose(const std::vector<int>& options) {
        for (const int option : options) {
            Tap("Choices/" + std::to_string(option), 0.2);
            Tap("Yes", 1);
        }
    }

    static std::ptrdiff_t Stars() {
        const auto& stars = engine::FindComponent<game::Photoshoot>()->m_stars;
        return std::ranges::count_if(stars, [](const engine::Object* star) { return star->ActiveInScene(); });
    }

    static engine::TextureRef Lips(const engine::Object& figure) {
        return figure.FindBelow("Face")->GetBelow<engine::MeshRenderer>()->GetMaterial()->GetTexture("_Lips");
    }

    // Whether the picture, made now, shows that option of her item.
    static bool PictureShows(const std::string& sprite, const std::string& item, const std::string& option) {
        const engine::Stage stage(*engine::LoadSprite(sprite)->picture);
        return stage.Node(item).Child(option)->ActiveSelf();
    }
    static std::string LipsIn(const std::string& sprite) {
        const engine::Stage stage(*engine::LoadSprite(sprite)->picture);
        return stage.Node("Face").GetBelow<engine::MeshRenderer>()->GetMaterial()->GetTexture("_Lips")->Text();
    }
};

TEST_F(Photoshoot, PaysTheOutfitsPoints) {
    StartAt(4);
    // By the fixture's points {1, 2, 3, 1} scores 3 + 3 + 3 + 3 = 12 of 12, three stars. {2, 1, 1,
    // 3} scores 1 + 1 + 2 + 1 = 5, about 42 percent and so two stars, and Watch doubles it to 10.
    const std::tuple<std::vector<int>, int, std::string, double> shoots[] = {{{1, 2, 3, 1}, 3, "Claim", 12},
                                                                             {{2, 1, 1, 3}, 2, "Watch", 10}};
    for (const auto& [outfit, stars, claim, seconds] : shoots) {
        Accept(1);
        EXPECT_TRUE(Sees("GARDEN") && engine::IsActive(engine::Find("GARDEN")));
        Choose(outfit);
        Tap("Shoot", 7);
        driver->Away(100);  // the shoot waits, or its photos would stay blank
        // 7 + 7.8 seconds of play end just short of the stars, and 0.4 more brings them. Had the
        // 100 seconds away been counted, the stars would be up already.
        Step(7.8);
        EXPECT_EQ(Stars(), 0);
        Step(0.4);
        EXPECT_EQ(Stars(), stars);
        EXPECT_EQ(SecondsPaidBy("Rewards/" + claim), seconds);
        EXPECT_TRUE(InterfaceIsBack());
    }
}

TEST_F(Photoshoot, OnlyTheCopyChangesClothes) {
    StartAt(4);
    const engine::Handle<engine::Object> customer = engine::Find("Character");
    const engine::TextureRef before = Lips(*customer);
    Accept(1);
    Choose({3, 3});
    const engine::Object& copy = *engine::Find("LookAtCamera/Character");
    EXPECT_TRUE(copy.FindBelow("Hair/Model_03")->ActiveInScene());
    EXPECT_TRUE(PictureShows("Sprites/Options/C1/Lipstick_01", "Hair", "Model_03")) << "her hair on the lips' options";
    EXPECT_NE(Lips(copy), before);
    EXPECT_EQ(Lips(*customer), before);

    Choose({3, 3});
    Tap("Shoot", 16.5);
    Tap("Rewards/Claim");
    EXPECT_TRUE(customer->FindBelow("Hair/Model_01")->ActiveInScene());
    EXPECT_EQ(Lips(*customer), before);
}

TEST_F(Photoshoot, ATaskLeftWithoutAnOptionIsAskedAgain) {
    for (Document& set : chapter["minigames"]) set["Milestone"] = 0;
    StartAt(2);  // she has no shoes yet
    Accept(1);
    // Three answers leave the shoes open. Going back by the first dot and confirming the hair
    // again must not offer Shoot; the single choice after that fills the gap.
    Choose({1, 1, 1});
    Tap("Dot1");
    Tap("Yes", 1);
    EXPECT_FALSE(Control("Shoot"));
    Choose({1});
    Tap("Redo");
    EXPECT_TRUE(Sees("Hairstyle"));
}

TEST_F(Photoshoot, ADotPressedBetweenTwoTasksKeepsItsChooser) {
    StartAt(4);
    Accept(1);
    Choose({1});
    // The short wait leaves the change to the next task still running when the dot is tapped.
    Tap("Yes", 0.2);
    Tap("Dot1", 2);
    EXPECT_TRUE(Sees("Hairstyle"));
}

TEST_F(Photoshoot, TheFirstDateIsGuidedAndEndsWithItsStory) {
    preferences.erase("show_photoShoot_tutorial");
    StartAt(4);
    game::Hub().ShowMinigames(1);
    FollowPointer({"MailButton", "Photoshoot/Open/Card/Inside/Buttons/Accept", "Top/Theme"});
    EXPECT_TRUE(Sees("CITY"));
    for (const std::string option : {"1", "1", "3", "3"})
        FollowPointer({"Bot/Chooser/Card/Choices/" + option, "Bot/Chooser/Card/Answers/Yes"});
    FollowPointer({"Buttons/Shoot"});
    Step(16.5);
    FollowPointer({"Sheet/Stars"});
    EXPECT_EQ(Stars(), 3);
    EXPECT_EQ(SecondsPaidBy("Rewards/Claim"), 8);
    EXPECT_TRUE(Seen("show_photoShoot_tutorial") && Seen("show_story_screen_5"));
    EXPECT_FALSE(game::Hub().GameTutorialManager().HasPointerSteps());
    EXPECT_FALSE(engine::Find("LookAtCamera"));
    EXPECT_TRUE(PictureShows("Sprites/Story/NoraPosing", "Blouse", "Model_03")) << "her story, in the date's top";
    EXPECT_FALSE(PictureShows("Sprites/Story/NoraTriumphant", "Blouse", "Model_03")) << "the chapter's end, in hers";
}

TEST_F(Photoshoot, TheSecondDateLeadsThroughItsStoryToTheRevealAlsoWhenTheTablesChangeMeanwhile) {
    preferences.erase("show_dating_2");
    StartAt(5, true);
    FollowPointer({"MailButton", "Photoshoot/Open/Card/Inside/Buttons/Accept", "Top/Theme"});
    EXPECT_TRUE(Sees("BEACH"));
    // The tables change in the middle of the date, and its choices, its payment and the stories
    // after it must go on undisturbed.
    game::Hub().RoomManager().UpdateDatabaseEconomy();
    for (const std::string option : {"1", "2", "1", "1"})
        FollowPointer({"Bot/Chooser/Card/Choices/" + option, "Bot/Chooser/Card/Answers/Yes"});
    FollowPointer({"Buttons/Shoot"});
    Step(16.5);
    FollowPointer({"Sheet/Stars"});
    EXPECT_EQ(SecondsPaidBy("Rewards/Claim"), 11);
    EXPECT_NE(LipsIn("Sprites/Story/NoraSitting"), LipsIn("Sprites/Story/NoraTriumphant")) << "the date's lipstick";

    // Four story screens come before the reveal, and its title must not show while one of them is
    // still waiting to be skipped.
    for (int press = 0; press < 4; ++press) {
        ASSERT_TRUE(WaitFor("StoryPopup/Skip")) << press;
        EXPECT_FALSE(Sees("The big reveal!")) << press;
        Tap("StoryPopup/Skip", 1);
    }
    Tap("RevealPopup/Stage/Go", 30);
    EXPECT_TRUE(State().RevealViewed());
    EXPECT_TRUE(WaitFor("NextShowPopup/Stage/Go"));
}

TEST_F(Photoshoot, TwoShotsInARowDiffer) {
    // last starts at -1, so the first draw has nothing to avoid. With two values and no repeat
    // allowed, the draws then have to alternate between 0 and 1.
    for (int last = -1, shot = 0; shot < 200; ++shot) {
        const int next = game::Photoshoot::FindRandom(last, 2);
        ASSERT_TRUE(next != last && (next == 0 || next == 1));
        last = next;
    }
}

}  // namespace
