#include <cstdlib>
#include <new>

#include "game/content/EpicDatabase.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/room/RoomManager.h"
#include "support/GameFixture.h"

// The allocator of the whole test program, which counts what this thread allocates while it is asked to.
namespace {

thread_local bool counting = false;
thread_local int allocations = 0;

}  // namespace

// The compiler takes these for a mismatch where it inlines them, but both sides are replaced.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

#pragma GCC diagnostic pop

namespace game {
namespace {

int AllocationsOf(const std::function<void()>& work) {
    allocations = 0;
    counting = true;
    work();
    counting = false;
    return allocations;
}

class LookupAllocationTest : public test::GameFixture {};

// The income is summed and the tasks are looked up many times a frame.
TEST_F(LookupAllocationTest, IncomeAndTaskLookupsAllocateNothing) {
    SeedSave(R"({"Users": [{"Name": "C1", "Money": 500, "TutorialViewed": ["All"]}],
        "Tasks": [{"ID": 1, "Customer": "C1", "Level": 5}, {"ID": 2, "Customer": "C1", "Level": 3}]})");
    Start();
    GameState& state = Hub().GameState();
    double seen = 0;
    const int allocated = AllocationsOf([&] {
        for (int level = 2; level < 6; ++level) {
            state.UpdateTask("C1", 1, level);  // as a purchase does, so that the income is summed again
            seen += Hub().RoomManager().TotalMoneyPerSecond() + state.TotalMoneyPerSecond();
            seen += state.GetTaskLevel("C1", 1) + state.GetTaskLevelReal(2) + state.GetTaskNextLevel("C1", 99);
            seen += state.GetDeco("C1", 2) + state.GetTaskComplete("C1", 1) + state.GetTaskCost("C1", 1);
            const DatasetRef task = MainDatabase::Get("C1", 1);
            seen += task->GetCostDatabase(level) + task->GetIncomeDatabase(level) + task->GetTotalCostDatabase(1, 10);
            seen += EpicDatabase::CurrentBonus("E1") + state.GetEpicLevel("E4");
        }
    });
    EXPECT_EQ(allocated, 0);
    EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace game
