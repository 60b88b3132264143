#include <gtest/gtest.h>

#include "engine/device/Preferences.h"
#include "engine/scene/World.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "play/player/Phone.h"
#include "play/player/ScriptedPlayer.h"

namespace {

constexpr double Hour = 3600;

// The rows of her story that have played, the story screens that were shown and the side tutorials that were seen.
size_t StepsOfTheGuidedPath() {
    if (!game::GameManager::Exists()) return 0;
    const game::UserProperty* nora = game::Hub().GameState().GetUserProperty("C1");
    size_t steps = nora ? nora->TutorialViewed.size() : 0;
    const engine::Preferences& seen = engine::TheDevice().preferences;
    for (int screen = 1; screen <= 7; ++screen) steps += seen.Has("show_story_screen_" + std::to_string(screen));
    for (const char* tutorial : {"show_interview_tutorial", "show_reply_tutorial", "show_photoShoot_tutorial"})
        steps += seen.Has(tutorial);
    return steps;
}

bool IsNoraDone() {
    return game::GameManager::Exists() && game::Hub().GameState().RevealViewed("C1");
}

// The game is killed just after each step of the first chapter, once before that step was saved and once after, and
// the player goes on in the new run. Whatever the interface shows on the way is judged as in a soak.
TEST(Restart, AfterEveryStepTheFirstChapterGoesOn) {
    constexpr double SavedAfterSeconds = 3.5;
    player::Journal journal;
    player::Phone phone({}, journal);
    size_t reached = 0;
    for (int run = 1;; ++run) {
        phone.ServeConfig("{}");
        phone.Report();
        player::ScriptedPlayer player(phone.Driver());
        const auto stepped = [&] { return journal.HasFailed() || IsNoraDone() || StepsOfTheGuidedPath() > reached; };
        ASSERT_TRUE(player.PlayUntil(stepped, Hour))
            << "stuck in run " << run << " after " << reached << " steps, at:" << player.Describe();
        ASSERT_FALSE(journal.HasFailed()) << journal.Fault() << " in run " << run << journal.LastLines();
        if (IsNoraDone()) break;
        reached = StepsOfTheGuidedPath();
        if (run % 2 == 0) phone.Driver().Step(SavedAfterSeconds);
        phone.Restart(0);
    }
    EXPECT_GT(phone.Runs(), 25);
}

}  // namespace
