/*
 * Raises the makeover tray over three, four and six task cards and compares boxes in world space.
 * A new game is started for each count and given a second to settle in the Mini view, after which
 * the cards must lie inside the tray and together cover more than four fifths of it.
 */
#include "engine/ui/Rect.h"
#include "game/economy/EconomyFixture.h"
#include "game/ui/MakeoverMenu.h"
#include "game/ui/MenuManager.h"

namespace test {
namespace {

using TrayTest = EconomyFixture;

float Area(const engine::Box& box) {
    return box.Size().x * box.Size().y;
}

// Raised over a few cards, the tray is not left standing mostly empty.
TEST_F(TrayTest, TheRaisedTrayIsFilledByItsCards) {
    // The largest count below reads up to maps[5], so a larger count needs more entries here.
    const char* maps[] = {"Hair", "Hand_Base", "Face._Makeup", "Face._Lips", "Face._DustTexture", "Hair.Remove"};
    for (const int count : {3, 4, 6}) {
        std::vector<Task> tasks;
        for (int i = 0; i < count; ++i) tasks.push_back({.map = maps[i], .costs = {0, 1e6}});
        StartWith(tasks);
        game::Hub().MenuManager().makeoverMenu->UpdateRoomView(game::RoomViewType::Mini, true, 0.2f);
        Step(1);

        const engine::Box tray = engine::RectOf(*engine::Find("Track/Drawer/Tray")).WorldBox();
        float covered = 0;
        for (int id = 1; id <= count; ++id) {
            const engine::Box card = engine::RectOf(Card(id)->Owner()).WorldBox();
            EXPECT_TRUE(tray.Contains(card.min) && tray.Contains(card.max)) << count << " cards, card " << id;
            covered += Area(card);
        }
        EXPECT_GT(covered / Area(tray), 0.8f) << count << " cards";
    }
}

}  // namespace
}  // namespace test
