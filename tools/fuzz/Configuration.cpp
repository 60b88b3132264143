// The configuration, both as the file that an earlier run activated and as the document that this run fetches:
// the game starts on any, takes the values that it can use, and plays on.

#include <filesystem>

#include "engine/base/Json.h"
#include "fuzz/Fuzz.h"
#include "fuzz/Play.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    // Both readers take anything but an object as no configuration at all, which the game's tests cover.
    const auto document = engine::Json::ParseStrict(text);
    if (!document || !document->IsObject()) return 0;

    const platform::TemporaryFolder folder;
    drive::Options options;
    options.dataDir = folder.Path() + "/data";
    options.configUrl = "file://" + folder.Path() + "/served.json";
    std::filesystem::create_directories(options.dataDir);
    fuzz::Require(platform::ReplaceFile(options.dataDir + "/remote-config.json", text) &&
                      platform::ReplaceFile(folder.Path() + "/served.json", text),
                  "the files cannot be written");
    fuzz::PlayBriefly(options);
    return 0;
}
