#pragma once

#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/services/GameAdsManager.h"
#include "game/ui/MenuManager.h"
#include "support/GameFixture.h"

namespace test {

// The first customer after her opening story, with one task earning.
class MenuFixture : public GameFixture {
protected:
    MenuFixture() {
        SeedSave(R"({"MyName": "Ana", "Tasks": [{"ID": 1, "Customer": "C1", "Level": 5}],
            "Users": [{"Name": "C1", "Money": 1000, "TutorialViewed": ["S1", "S4", "S5", "S6", "S7", "All"]}]})");
        SeedPreferences(R"({"show_story_screen_1": 1, "show_interview_tutorial": 1, "show_photoShoot_tutorial": 1})");
    }

    void StartWithAds() {
        Start();
        Ads().SetIsNoAds(false);
    }

    // What `action` pays, apart from the idle income, which is credited only in a frame.
    static double Paid(const engine::Action& action) {
        const double before = State().GetMoney();
        action();
        return State().GetMoney() - before;
    }

    static game::MenuManager& Menus() { return game::Hub().MenuManager(); }
    static game::GameState& State() { return game::Hub().GameState(); }
    static game::GameAdsManager& Ads() { return game::Hub().GameAdsManager(); }
};

}  // namespace test
