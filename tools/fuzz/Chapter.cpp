// A chapter's text: the loader takes it or refuses it, and one that it takes, the game starts on and plays,
// as it would a chapter downloaded in place of the first.

#include "game/content/Chapter.h"
#include "fuzz/Fuzz.h"
#include "fuzz/Play.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (!game::ParseChapter("C1", text)) return 0;

    const platform::TemporaryFolder folder;
    fuzz::Require(platform::ReplaceFile(folder.Path() + "/C1_B.json", text), "the chapter cannot be written");
    drive::Options options;
    options.dataDir = folder.Path();
    fuzz::PlayBriefly(options);
    return 0;
}
