/*
 * Plays the game through once and keeps two saves from it, which later runs copy into folders of
 * their own.
 */
#include "bench/Saves.h"

#include <filesystem>

#include "bench/Run.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/core/SaveManager.h"
#include "game/room/RoomManager.h"

namespace bench {
namespace {

std::string FolderOf(const std::string& saves, Save save) {
    return saves + (save == Save::LastTask ? "/last-task" : "/finished");
}

bool IsAtLastTask() {
    const game::RoomManager& room = game::Hub().RoomManager();
    // With ten tasks this is true when nine are finished.
    return Run::IsLastCustomer() && room.NumberTaskFinished() == room.NumberTask() - 1;
}

void Keep(Run& run, const std::string& folder) {
    // The game must write its state first, as only the files in the data folder are copied.
    game::Hub().SaveManager().SaveGame();
    std::filesystem::create_directories(folder);
    std::filesystem::copy(run.DataFolder(), folder);
}

}  // namespace

void MakeSaves(const std::string& folder) {
    // The finished save is made last, so when its folder exists the other one does too.
    if (std::filesystem::exists(FolderOf(folder, Save::Finished))) return;
    Run run(folder, Save::NewGame);
    run.PlayUntil([&] { return IsAtLastTask() && run.Reaches("MainButton"); });
    Keep(run, FolderOf(folder, Save::LastTask));
    run.PlayUntil(Run::IsGameFinished);
    Keep(run, FolderOf(folder, Save::Finished));
}

CopyOfSave::CopyOfSave(const std::string& saves, Save save) {
    if (save != Save::NewGame) std::filesystem::copy(FolderOf(saves, save), Path());
}

}  // namespace bench
