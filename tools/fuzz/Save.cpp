// The save: any bytes are read or refused, a save that was read is written so that it reads the same, and the game
// starts on any save that it reads and plays on.

#include "fuzz/Fuzz.h"
#include "fuzz/Play.h"
#include "game/core/SaveFormat.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    game::SaveData save(0);
    if (!game::ReadSave(text, save)) return 0;
    const std::string written = game::WriteSave(save);
    game::SaveData again(0);
    fuzz::Require(game::ReadSave(written, again), "a written save does not read");
    fuzz::Require(game::WriteSave(again) == written, "a save changes when it is read and written again");

    const platform::TemporaryFolder folder;
    // Past the opening story, which would otherwise stand before the room.
    fuzz::Require(platform::ReplaceFile(folder.Path() + "/game-save.json", text) &&
                      platform::ReplaceFile(folder.Path() + "/preferences.json", R"({"show_story_screen_1": 1})"),
                  "the files cannot be written");
    drive::Options options;
    options.dataDir = folder.Path();
    fuzz::PlayBriefly(options);
    return 0;
}
