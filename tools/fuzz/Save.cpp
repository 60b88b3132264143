// The save's reader: any bytes are read or refused, and a save that was read is written so that it reads the same.

#include "fuzz/Fuzz.h"
#include "game/core/SaveFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::SaveData save(0);
    if (!game::ReadSave(fuzz::Text(data, size), save)) return 0;
    const std::string written = game::WriteSave(save);
    game::SaveData again(0);
    fuzz::Require(game::ReadSave(written, again), "a written save does not read");
    fuzz::Require(game::WriteSave(again) == written, "a save changes when it is read and written again");
    return 0;
}
