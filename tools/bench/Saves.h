#pragma once

#include <string>

#include "platform/files/TemporaryFolder.h"

namespace bench {

// A finished room has no card left to hold, so there is also a save from just before the last customer's last task.
enum class Save { NewGame, LastTask, Finished };

// Lets the scripted player go through the game, unless the folder has the saves from an earlier time.
void MakeSaves(const std::string& folder);

// A data folder to play in, which leaves the save as it is.
struct CopyOfSave : platform::TemporaryFolder {
    CopyOfSave(const std::string& saves, Save save);
};

}  // namespace bench
