// The preferences file: any bytes are read, as empty where they are no object, and a change keeps all the rest.

#include "engine/base/Json.h"
#include "engine/device/Clock.h"
#include "fuzz/Fuzz.h"
#include "platform/files/DataFolder.h"
#include "platform/files/PreferencesFile.h"
#include "platform/files/TemporaryFolder.h"

namespace {

struct Folder {
    platform::TemporaryFolder scratch;
    platform::DataFolder data{scratch.Path()};
    engine::SimulatedClock clock;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Folder folder;
    const std::string_view text = fuzz::Text(data, size);
    fuzz::Require(folder.data.Write("preferences.json", text), "the file cannot be written");

    platform::PreferencesFile read(folder.data, folder.clock);
    const auto members = engine::Json::Parse(text).Members();
    for (const auto& [key, value] : members) fuzz::Require(read.Has(key), "a key of the file is missing");
    read.SetString("a key of the game's own", "changed");

    const platform::PreferencesFile again(folder.data, folder.clock);
    for (const auto& [key, value] : members) {
        fuzz::Require(again.GetString(key) == read.GetString(key), "a text changed with another key");
        fuzz::Require(again.GetInt(key) == read.GetInt(key), "a number changed with another key");
    }
    fuzz::Require(again.GetString("a key of the game's own") == "changed", "the change is lost");
    return 0;
}
