/*
 * Sets up a game in the middle of the first chapter for tests of the minigames and other
 * activities, and plays those activities by taps. The constructor launches once to read the real
 * chapter, and keeps it and the preferences as documents that a test may change. SeedAt then
 * writes both out together with a save that matches the chosen milestone, and StartAt also starts
 * the game from them. The remaining helpers work on the running game, so they come after a start.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/device/Preferences.h"
#include "engine/ui/Rect.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/room/RoomManager.h"
#include "game/services/GameAdsManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/ui/MenuManager.h"
#include "support/GameFixture.h"

namespace test {

// The first chapter without its story, at a milestone of the test's choosing. Every side tutorial has been seen.
class ActivityFixture : public GameFixture {
protected:
    using Document = nlohmann::ordered_json;

    ActivityFixture() {
        Launch();
        chapter = Text("C1_B");
        chapter["story"] = Document::object();
        // These keys are held in the member until SeedAt writes them, so a test that wants a
        // tutorial to appear erases its key first.
        for (const char* key : {"show_story_screen_1", "show_interview_tutorial", "show_reply_tutorial",
                                "show_photoShoot_tutorial", "show_dating_2"})
            preferences[key] = 1;
    }

    Document Text(const std::string& name) const {
        // Reads through the current driver. SeedAt resets that one, so afterwards a launch or
        // start has to come first.
        return Document::parse(*driver->Device().assets.Read("texts/" + name + ".json"));
    }

    // The tasks before `milestone` are done with option 1. With `finished`, so are its own; with `revealed`, her final
    // reveal has been watched as well.
    void StartAt(int milestone, bool finished = false, bool revealed = false) {
        SeedAt(milestone, finished, revealed);
        Start();
    }
    void SeedAt(int milestone, bool finished = false, bool revealed = false) {
        Document tasks = Document::array();
        for (const auto& [id, task] : chapter["data"].items()) {
            // For milestone 5 the tasks of 1 to 4 get their full level, which is the number of
            // their costs, and option 1. Those of 5 get level 1 and option -1 unless finished, and
            // later ones are left out of the save.
            if (task["Milestone"] > milestone) continue;
            const bool done = finished || task["Milestone"] < milestone;
            tasks.push_back({{"ID", std::stoi(id)},
                             {"Customer", "C1"},
                             {"Level", done ? task["_Cost"].size() : 1},
                             {"Deco", done ? 1 : -1},
                             {"Complete", done}});
        }
        const Document user{
            {"Name", "C1"}, {"Milestone", milestone}, {"TutorialViewed", {"All"}}, {"RevealViewed", revealed}};
        // The old game has to be gone before the files are written, so that it cannot save over
        // them.
        driver.reset();
        SeedSave(Document{{"MyName", "Ana"}, {"Tasks", tasks}, {"Users", {user}}}.dump());
        SeedPreferences(preferences.dump());
        WriteFile("C1_B.json", chapter.dump());
    }

    void SetInEveryMilestone(const Document& values) {
        // Merges the given keys into each row and leaves its other values alone.
        for (Document& row : chapter["milestone"]) row.update(values);
    }

    // What two quick taps on the control pay, in seconds of income. They come just after an idle payment.
    double SecondsPaidBy(const std::string& control) {
        EXPECT_TRUE(WaitFor(control)) << control;
        Step(0.8);
        double before = State().GetMoney();
        // Waiting for the idle payment puts the taps right behind it, so that the next one falls
        // outside the measurement. With an income of 50 a second, a gain of 125 gives 2.5.
        driver->StepUntil([&] { return State().GetMoney() != before; }, 2);
        before = State().GetMoney();
        if (const auto found = Control(control))
            for (int tap = 0; tap < 2; ++tap) driver->Tap(found->at);
        Step(0.2);
        return std::round((State().GetMoney() - before) / State().TotalMoneyPerSecond() * 10) / 10;
    }

    // Returns the first label whose path ends this way, or an empty string if there is none.
    std::string TextAt(const std::string& pathEnd) const {
        for (const auto& label : driver->Look().texts)
            if (label.path.ends_with(pathEnd)) return label.text;
        return {};
    }

    void Accept(int game) {
        // Brings the mail at once, without waiting for its countdown.
        game::Hub().ShowMinigames(game);
        Tap("MailButton");
        Tap("Accept", 2);
    }

    // Answers the question on screen with the answer of that grade, and lets the crowd react.
    void Answer(const std::string& grade) {
        ASSERT_TRUE(WaitFor("Answers/0"));
        Step(0.5);
        const Document questions = Text("interview")["questions"];
        for (const Document& question : questions) {
            // The question is found by the ID that the minigame reports.
            if (question["ID"] != Minigames().GetInfo()) continue;
            for (size_t i = 0; i < 3; ++i)
                for (const std::string button : {"Answers/0", "Answers/1", "Answers/2"})
                    if (question["Answer_ID"][i] == grade && question["Answer"][i] == TextAt(button + "/Text"))
                        return Tap(button, 4.2);
        }
        FAIL() << "no " << grade << " answer on screen";
    }

    void PlayConference() {
        for (int question = 0; question < 3; ++question) Answer("Good");
        Tap("Rewards/Claim", 2);
    }

    // Taps whatever the pointer shows, for that many of its steps.
    void FollowPointer(const std::vector<std::string>& targets) {
        for (const std::string& target : targets) {
            // A failed ASSERT ends this helper but not the test that called it.
            ASSERT_TRUE(driver->StepUntil(IsPointing, 40)) << "no pointer at " << target;
            Step(0.6);
            const engine::Object* object = engine::Find(target);
            ASSERT_TRUE(engine::IsActive(object)) << target;
            const engine::Vec2 centre = object->Get<engine::Rect>()->WorldBox().Centre();
            // World boxes count y from the bottom and taps from the top: on a screen 960 high, a
            // centre at 200 is tapped at 760.
            driver->Tap({centre.x, driver->World().ScreenSize().y - centre.y});
            Step(0.7);
        }
    }

    // The wait has to come first, because the minigame may still be closing when this is called.
    bool InterfaceIsBack() { return WaitFor("MainButton") && !Minigames().IsUnderWay(); }
    static bool IsPointing() { return game::Hub().GameTutorialManager().IsTutorialShowing(); }
    // Asks the running device, not the member of seeds, so it also sees what the game has stored
    // since.
    static bool Seen(std::string_view key) { return engine::TheDevice().preferences.Has(key); }
    static game::GameState& State() { return game::Hub().GameState(); }
    static game::GameMiniManager& Minigames() { return game::Hub().GameMiniManager(); }

    Document chapter;
    Document preferences;
};

}  // namespace test
