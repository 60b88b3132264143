#pragma once

#include <nlohmann/json.hpp>

#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/ui/MenuManager.h"
#include "support/GameFixture.h"

namespace test {

// The game past its opening screens, with story rows of the test's own.
class StoryFixture : public GameFixture {
protected:
    StoryFixture() { SeedPreferences(R"({"show_story_screen_1": 1})"); }

    // The first chapter's tasks with these rows, for any customer.
    std::string ChapterWith(std::string_view story) {
        if (!driver) Launch();
        auto chapter = nlohmann::ordered_json::parse(*driver->Device().assets.Read("texts/C1_B.json"));
        chapter["story"] = nlohmann::ordered_json::parse(story);
        return chapter.dump();
    }
    void SeedStory(std::string_view story, const std::string& customer = "C1") {
        WriteFile(customer + "_B.json", ChapterWith(story));
    }
    // A further customer, in an empty room.
    void AddGuest(const std::string& customer, std::string_view story) {
        ASSERT_TRUE(game::MainDatabase::LoadDatabase(customer, ChapterWith(story)));
        driver->World().Scenes().Register(customer, [](engine::Scene&) {});
    }
    void StartWithoutStory() {
        SeedStory("{}");
        Start();
    }

    static game::GameTutorialManager& Director() { return game::Hub().GameTutorialManager(); }
    static game::GameState& State() { return game::Hub().GameState(); }
    static game::MenuManager& Menus() { return game::Hub().MenuManager(); }
};

}  // namespace test
