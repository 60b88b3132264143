/*
 * Plays the live stream through its screen: a test sets config and milestone values before
 * StartAt, lets game time pass, then reads labels or taps controls. Between them the tests cover
 * the viewer count, the chat with its bubbles and donations, and the reply game. Work and the
 * reply prompt are triggered through the live manager, and payments are measured in seconds of
 * income.
 */
#include <algorithm>
#include <map>
#include <set>

#include "ActivityFixture.h"
#include "game/activities/live/ChatPopupMenu.h"
#include "game/activities/live/GameLiveManager.h"

namespace {

using enum game::LiveViewUpdateType;

class LiveStream : public test::ActivityFixture {
protected:
    LiveStream() {
        SeedConfig(R"({"config_minigames": {"enable": false}})");
        // The two 9999 ranges keep donations and the reply prompt from coming by themselves; the
        // donation tests lower theirs to 2, and the reply tests force the prompt. A game has four
        // comments, one of them bad, and pays 5 seconds for a right answer.
        SetInEveryMilestone({{"DonateCommentView", "9999:9999"},
                             {"ReplyCommentView", "9999:9999"},
                             {"ReplyCommentCount", 4},
                             {"ReplyBadCommentCount", 1},
                             {"ReplyReward", 5}});
    }

    static game::GameLiveManager& Live() { return game::Hub().GameLiveManager(); }

    void OpenReplyGame() {
        Live().ForceShowReplyToChat();
        Step(0.5);
        Tap("ReplyPrompt/Content");
    }

    bool ShowsAGoodComment() const {
        // The label already has the player's name in it, so the table's text gets the same name
        // before the two are compared. Words that match no comment, or a comment without a
        // Property, count as not good.
        const std::string shown = TextAt("Screen/Comment/Text");
        const Document comments = Text("live")["comment"];
        return std::ranges::any_of(comments, [&](const Document& comment) {
            const std::string text = engine::ReplaceAll(comment["Comment"].get<std::string>(), "[user_name]", "Ana");
            return text == shown && comment.value("Property", "") == "good";
        });
    }

    // Answers the comment on screen, and tells whether it was a good one.
    bool Reply(bool correctly) {
        // The kind is read before the tap, since the answer brings on the next comment. For a good
        // comment to be answered wrongly, good == correctly is false and Ban is tapped; a bad one
        // answered wrongly gets Like.
        const bool good = ShowsAGoodComment();
        Tap(good == correctly ? "Like" : "Ban");
        return good;
    }
};

TEST_F(LiveStream, WorkRaisesTheViewersUpToTheTopOfTheBand) {
    SetInEveryMilestone({{"BotView", 1000}, {"TopView", "1100:1100"}, {"Range", 10}});
    StartAt(2);
    // The whole batch of work is reported before time moves, so it counts towards one change of
    // the label. Without a change in 3.1 seconds the old text is returned and the expectation
    // fails.
    const auto nextStep = [&](const std::vector<game::LiveViewUpdateType>& work) {
        const std::string before = TextAt("Viewers/Text");
        for (const auto type : work) Live().IncreaseLiveView(type);
        driver->StepUntil([&] { return TextAt("Viewers/Text") != before; }, 3.1);
        return TextAt("Viewers/Text");
    };
    EXPECT_EQ(nextStep({INCREASE, INCREASE, INCREASE, INCREASE_FAST}), "1,060");
    EXPECT_EQ(nextStep({INCREASE_FAST, INCREASE_FAST}), "1,110");
    // 1,130 is 30 above the top of 1,100; the same step from the 1,110 on screen would have given
    // 1,140.
    EXPECT_EQ(nextStep({INCREASE_FAST}), "1,130") << "it goes on from the top, not from what was shown";
    Live().UpdateViewEffect(10);
    EXPECT_EQ(nextStep({INCREASE_FAST}), "2,260");
}

TEST_F(LiveStream, BubblesAreReusedAndCarryThePlayersName) {
    StartAt(3);
    int seen = 0;
    for (int second = 0; second < 300; ++second) {
        Step(1);
        seen += TextAt("Plate/Text").empty() ? 0 : 1;
        ASSERT_FALSE(Sees("[user_name]"));
    }
    EXPECT_GT(seen, 150);
    EXPECT_LT(engine::FindComponents<game::ChatPopupMenu>().size(), 10U);
}

// Each bubble as it comes, for twenty minutes of the show: its viewer and its words.
TEST_F(LiveStream, TheShowOpensWithItsGreetingsAndThenSeldomRepeatsItself) {
    StartAt(3);
    std::vector<std::pair<std::string, std::string>> said;
    std::set<std::string> onScreen;
    for (int tick = 0; tick < 4800; ++tick) {
        Step(0.25);
        std::set<std::string> now;
        for (const auto& label : driver->Look().texts) {
            if (!label.path.ends_with("Plate/Text") || label.text.empty()) continue;
            // Cutting the four letters of Text leaves the path up to Plate/, under which the same
            // bubble keeps Header/Name.
            const std::string bubble = label.path.substr(0, label.path.size() - 4);
            now.insert(bubble + label.text);
            // A bubble may stay up for several samples, so it counts as said when this path with
            // these words was absent a quarter second before. New words in a reused bubble make a
            // new key.
            if (onScreen.contains(bubble + label.text)) continue;
            std::string viewer;
            for (const auto& name : driver->Look().texts)
                if (name.path == bubble + "Header/Name") viewer = name.text;
            said.emplace_back(viewer, label.text);
        }
        onScreen = std::move(now);
    }
    ASSERT_GT(said.size(), 250U);

    std::map<std::string, std::string> fans;
    std::vector<std::string> opening;
    for (const Document& comment : Text("live")["comment"]) {
        if (comment.value("Fan", "") != "") fans[comment["Comment"]] = comment["Fan"];
        if (comment["Milestone"] == "start") opening.push_back(comment["Comment"]);
    }
    for (size_t i = 0; i < said.size(); ++i) {
        const auto& [viewer, words] = said[i];
        if (i < opening.size()) {
            EXPECT_EQ(words, opening[i]);
        } else {
            EXPECT_EQ(std::ranges::find(opening, words), opening.end()) << words << " at " << i;
        }
        if (fans.contains(words)) {
            EXPECT_EQ(viewer, fans[words]) << words;
        }
        // i is unsigned, so i - 200 would wrap round for the early entries; those are compared
        // with all before them. Entry 250 is compared with 50 to 249.
        for (size_t before = i > 200 ? i - 200 : 0; before < i; ++before)
            EXPECT_NE(said[before].second, words) << "again after " << i - before;
    }
    for (const auto& [words, fan] : fans)
        EXPECT_LE(std::ranges::count(said, words, &std::pair<std::string, std::string>::second), 1) << words;
}

TEST_F(LiveStream, ADonationPaysOnceOrLeaves) {
    SetInEveryMilestone({{"DonateCommentView", "2:2"}, {"DonateDurationCommentView", 6}});
    StartAt(3);
    ASSERT_TRUE(WaitFor("Donation/Claim", 90));
    // Seven seconds outlast the six that a donation stays, so the first leaves unclaimed. The
    // second is claimed, and the mission count of 1 shows that the first added nothing.
    Step(7);
    EXPECT_FALSE(Control("Donation/Claim"));

    ASSERT_TRUE(WaitFor("Donation/Claim", 90));
    const double offer = game::Hub().GameAdsManager().RandomOfferAmount() / State().TotalMoneyPerSecond();
    EXPECT_NEAR(SecondsPaidBy("Donation/Claim"), offer, 0.1);
    EXPECT_EQ(State().userProperties.GetMissionProcessTimes("M4"), 1);
}

TEST_F(LiveStream, ADonationDoesNotOutlastAReset) {
    SetInEveryMilestone({{"DonateCommentView", "2:2"}, {"DonateDurationCommentView", 60}});
    StartAt(3);
    ASSERT_TRUE(WaitFor("Donation/Claim", 200));
    game::Hub().GameReset();
    Step(3);
    EXPECT_FALSE(engine::Find("Offers/Donation")->ActiveSelf());
}

TEST_F(LiveStream, TheReplyGamePaysForEachRightAnswer) {
    StartAt(3);
    for (const auto& [claim, seconds] : {std::pair{"Rewards/Claim", 15}, {"Rewards/Watch", 30}}) {
        OpenReplyGame();
        EXPECT_EQ(game::Hub().RoomManager().RoomView(), game::RoomViewType::Texting);
        int good = 0;
        // The second answer is wrong, which leaves three right ones at 5 seconds each: 15 by Claim
        // and twice that by Watch. good counts the good comments, not the right answers, and is
        // three because one of four is bad.
        for (const bool correctly : {true, false, true, true}) good += Reply(correctly) ? 1 : 0;
        EXPECT_EQ(good, 3);
        EXPECT_TRUE(Sees("3/4"));
        EXPECT_EQ(SecondsPaidBy(claim), seconds);
        EXPECT_TRUE(InterfaceIsBack());
        EXPECT_EQ(game::Hub().RoomManager().RoomView(), game::RoomViewType::UI);
    }
}

TEST_F(LiveStream, LeavingTheReplyGameEarly) {
    StartAt(3);
    OpenReplyGame();
    Tap("Handset/Close");
    EXPECT_TRUE(InterfaceIsBack()) << "without an answer there is no result";

    OpenReplyGame();
    Reply(false);
    Tap("Handset/Close");
    EXPECT_TRUE(Sees("YOU LOSE"));
    EXPECT_EQ(SecondsPaidBy("Lose/Close"), 0);
    EXPECT_TRUE(InterfaceIsBack());
}

TEST_F(LiveStream, ClosingWhileTheLastAnswerSlidesInEndsTheGameOnce) {
    SetInEveryMilestone({{"ReplyCommentCount", 1}, {"ReplyBadCommentCount", 0}});
    StartAt(3);
    OpenReplyGame();
    // With a single good comment one Like finishes the game. The close is tapped with no time in
    // between, so two ways of ending meet, and the lone claim event shows that one result was
    // paid.
    Tap("Like", 0);
    Tap("Handset/Close", 0.2);
    Tap("Rewards/Claim", 1.5);
    EXPECT_FALSE(Control("Rewards/Claim"));
    EXPECT_EQ(Events("reply_to_chat_claim").size(), 1U);
}

// A report may bring new tables that finish the milestone while she texts: its reveal would come up over the reply
// game.
TEST_F(LiveStream, AMilestoneFinishedDuringTheReplyGameWaitsForItsEnd) {
    StartAt(3);
    OpenReplyGame();
    ASSERT_TRUE(Control("Handset/Close"));
    for (const auto& [id, task] : chapter["data"].items())
        if (task["Milestone"] == 3) {
            // Each task of milestone 3 gets as many steps as it has costs, a deco and its
            // completed mark, so that the reveal is due. The flags set after the loop make the
            // room manager look at the new state.
            State().UpdateTask("C1", std::stoi(id), static_cast<int>(task["_Cost"].size()));
            State().UpdateDeco("C1", std::stoi(id), 1);
            State().UpdateTaskComplete("C1", std::stoi(id), true);
        }
    game::Hub().RoomManager().SetDirty(true);
    game::Hub().RoomManager().SetMilestoneUpdate(true);
    Step(2);
    EXPECT_FALSE(Control("RevealPopup/Stage/Go"));
    Tap("Handset/Close");
    EXPECT_TRUE(WaitFor("RevealPopup/Stage/Go"));
}

TEST_F(LiveStream, TheTutorialHoldsThePromptAndItsTapsAreNoAnswers) {
    preferences.erase("show_reply_tutorial");
    StartAt(3);
    Live().ForceShowReplyToChat();
    Step(40);
    FollowPointer({"ReplyPrompt/Content", "Screen/Comment/Text", "Answers/Like", "Answers/Ban"});
    EXPECT_TRUE(Seen("show_reply_tutorial"));
    EXPECT_EQ(TextAt("Screen/Count"), "0/4");
    Reply(true);
    EXPECT_EQ(TextAt("Screen/Count"), "1/4");
}

// It teaches "like the kind ones, ban the mean ones" over a comment of the kind that it speaks of, and the game keeps
// its one mean comment of four.
TEST_F(LiveStream, TheTutorialsCommentSuitsTheButtonThatItPointsAt) {
    preferences.erase("show_reply_tutorial");
    StartAt(3);
    Live().ForceShowReplyToChat();
    Step(40);
    FollowPointer({"ReplyPrompt/Content"});
    for (const auto& [target, good] :
         {std::pair{"Screen/Comment/Text", true}, {"Answers/Like", true}, {"Answers/Ban", false}}) {
        ASSERT_TRUE(driver->StepUntil(IsPointing, 40)) << target;
        Step(0.2);
        // The kind is checked before the pointer is followed, because its tap moves the tutorial
        // on and may change the comment.
        EXPECT_EQ(ShowsAGoodComment(), good) << target;
        FollowPointer({target});
    }
    int goods = 0;
    for (int answer = 0; answer < 4; ++answer) goods += Reply(true) ? 1 : 0;
    EXPECT_EQ(goods, 3);
}

}  // namespace
