// The preferences file: any bytes are read, as empty where they are no object, a change keeps all the rest, and the
// game starts on any file and plays on.

#include "engine/base/Json.h"
#include "engine/device/Clock.h"
#include "fuzz/Fuzz.h"
#include "fuzz/Play.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Files.h"
#include "platform/files/PreferencesFile.h"
#include "platform/files/TemporaryFolder.h"

namespace {

struct Folder {
    platform::TemporaryFolder scratch;
    platform::DataFolder data{scratch.Path()};
    engine::SimulatedClock clock;
};

void ReadAndChange(std::string_view text, const engine::Json& document) {
    static Folder folder;
    fuzz::Require(folder.data.Write("preferences.json", text), "the file cannot be written");

    platform::PreferencesFile read(folder.data, folder.clock);
    const auto members = document.Members();
    for (const auto& [key, value] : members) fuzz::Require(read.Has(key), "a key of the file is missing");
    read.SetString("a key of the game's own", "changed");

    const platform::PreferencesFile again(folder.data, folder.clock);
    for (const auto& [key, value] : members) {
        fuzz::Require(again.GetString(key) == read.GetString(key), "a text changed with another key");
        fuzz::Require(again.GetInt(key) == read.GetInt(key), "a number changed with another key");
    }
    fuzz::Require(again.GetString("a key of the game's own") == "changed", "the change is lost");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const engine::Json document = engine::Json::Parse(text);
    ReadAndChange(text, document);
    if (!document.IsObject()) return 0;  // the same as no file, as far as the game can tell

    const platform::TemporaryFolder folder;
    fuzz::Require(platform::ReplaceFile(folder.Path() + "/preferences.json", text), "the file cannot be written");
    drive::Options options;
    options.dataDir = folder.Path();
    fuzz::PlayBriefly(options);
    return 0;
}
