/*
 * Gives the economy tests a game whose chapter holds a few tasks of their own, with short ways to
 * tap, choose, finish and inspect them. StartWith turns the tasks into the chapter's JSON, writes
 * it and starts the game; the other helpers then work on that running game and its shared state,
 * so they need a start first. A card pointer should not be kept, as new tables replace the cards.
 */
#pragma once

#include "game/StoryFixture.h"
#include "game/content/MainDatabase.h"
#include "game/economy/EconomyDatabase.h"
#include "game/economy/EconomyItem.h"
#include "game/room/RoomManager.h"

namespace test {

struct Task {
    std::string map;  // an object of the first customer's room; also the task's name and its name in dependencies
    std::string catalogue = "Makeup";
    std::string type = "Change";
    int milestone = 0;
    // A task starts at level 1, so with the default a single purchase for 10 leads to level 2, the
    // last.
    std::vector<double> costs{0, 10};
    std::vector<double> incomes{0};
    int unlockType = 0;
    std::string needs;
};

// The first customer's room with tasks of the test's own, numbered from 1, and no story or tutorial.
class EconomyFixture : public StoryFixture {
protected:
    EconomyFixture() {
        SeedPreferences(R"({"show_story_screen_1": 1, "show_story_screen_6": 1, "show_interview_tutorial": 1,
            "show_reply_tutorial": 1, "show_photoShoot_tutorial": 1, "show_dating_2": 1})");
    }

    std::string ChapterOf(const std::vector<Task>& tasks) {
        auto chapter = nlohmann::ordered_json::parse(ChapterWith("{}"));
        // Replaces only the tasks; the rest of the chapter stays as the base fixture wrote it.
        auto& data = chapter["data"] = nlohmann::ordered_json::object();
        for (const Task& task : tasks) {
            // The size is read before the row is added, so the first key is "1". The ordered JSON
            // keeps the rows in this order, with "10" after "9".
            auto& row = data[std::to_string(data.size() + 1)];
            row = {{"Task", task.map},    {"Map", task.map},         {"Icon", task.map},
                   {"Collect", task.map}, {"Type", task.type},       {"Catalogue", task.catalogue},
                   {"_Cost", task.costs}, {"_Income", task.incomes}, {"Milestone", task.milestone}};
            row["_Setting"]["Unlock_Type"] = task.unlockType;
            if (!task.needs.empty()) row["_Dependency"][task.needs] = 2;
        }
        return chapter.dump();
    }
    void StartWith(const std::vector<Task>& tasks) {
        WriteFile("C1_B.json", ChapterOf(tasks));
        Start();
    }
    // Nothing is saved by hand: the time that passes is enough for the game to do it.
    void Save() { Step(3.1); }

    void TapCard(int id, double thenSeconds = 0.1) { Tap("Content/" + std::to_string(id), thenSeconds); }
    // The option alone is only a preview; the answer saves it.
    void Choose(int option) {
        Tap("Choices/" + std::to_string(option), 0.1);
        Tap("Answers/Yes");
    }
    // Sets the last level, an option and the completion together, as a finished task has all
    // three. The id must be in the loaded chapter.
    void MarkDone(int id) {
        State().UpdateTask("C1", id, game::MainDatabase::Get("C1", id)->Length());
        State().UpdateDeco("C1", id, 1);
        State().UpdateTaskComplete("C1", id, true);
    }
    void SetMoney(double money) { State().AddMoney(money - State().GetMoney()); }

    static game::RoomManager& Rooms() { return game::Hub().RoomManager(); }
    static game::EconomyDatabase& Tab(game::Room room = game::Room::Makeup) {
        return *Rooms().Focusing(room)->database;
    }
    // Null when the task has no card, which the tests use to tell that it is finished or not yet
    // offered.
    static game::EconomyItem* Card(int id) {
        const engine::Object* card = engine::Find("Cards/Content/" + std::to_string(id));
        return card ? card->Get<game::EconomyItem>() : nullptr;
    }
    static bool Shows(std::string_view path) { return engine::IsActive(engine::Find(path)); }
    static int Level(int id) { return State().GetTaskLevelReal(id); }
};

}  // namespace test
