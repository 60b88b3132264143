/*
 * Turns the JSON text of one customer into a Chapter, or refuses it as a whole. The readers of
 * single rows throw ContentError from any depth, and ParseChapter turns that into an empty result
 * with a message. Tasks are read before the Infoset, which counts them by milestone and catalogue.
 */
#include "game/content/Chapter.h"

#include <fmt/core.h>

#include <set>

#include "game/content/ContentText.h"

namespace game {
namespace {

using engine::Json;

// A section whose keys are numbers.
template <class Row>
std::vector<std::shared_ptr<Row>> ReadRows(const Json& document, const std::string& section) {
    constexpr int HighestKey = 1'000'000'000;
    const std::string what = "in \"" + section + "\" the key";
    std::vector<std::shared_ptr<Row>> rows;
    std::set<int> keys;
    for (const auto& [key, node] : document[section].Members()) {
        const int id = RequireRange(RequireInt(key, what), 0, HighestKey, what);
        // Keys are compared as numbers, so two spellings of one number clash just as a repeated
        // key does. A row that is not an object is refused with the same message.
        if (!keys.insert(id).second || !node.IsObject())
            throw ContentError(fmt::format("{} {} needs exactly one row", what, key));
        rows.push_back(std::make_shared<Row>(id, node));
    }
    return rows;
}

Chapter ReadChapter(const std::string& customer, const Json& document) {
    Chapter chapter;
    chapter.tasks = ReadRows<Dataset>(document, "data");
    chapter.milestones = ReadRows<const Milestoneset>(document, "milestone");
    chapter.minigames = ReadRows<Minigameset>(document, "minigames");
    for (const auto& [id, node] : document["story"].Members())
        chapter.stories.push_back(std::make_shared<StoryDatabase>(id, node));
    // Only tasks and milestones are required; a chapter may come without stories or minigames.
    if (chapter.tasks.empty()) throw ContentError("the chapter has no tasks");
    if (chapter.milestones.empty()) throw ContentError("the chapter has no milestone row");

    const auto info = std::make_shared<Infoset>(customer, document["info"]);
    for (const DatasetRef& task : chapter.tasks)
        info->CountTask(task->GetInfoDatabase().Milestone(), task->GetInfoDatabase().Catalogue());
    chapter.info = info;
    return chapter;
}

}  // namespace

// `problem` may be null. Otherwise it is filled by ParseStrict for malformed JSON and by the
// handler below for a bad row.
std::optional<Chapter> ParseChapter(const std::string& customer, std::string_view text, std::string* problem) {
    const auto document = Json::ParseStrict(text, problem);
    if (!document) return std::nullopt;
    try {
        return ReadChapter(customer, *document);
    } catch (const ContentError& error) {
        if (problem) *problem = error.what();
        return std::nullopt;
    }
}

// Builds the full chapter and throws it away, so it costs as much as a real parse and accepts
// exactly the same texts.
bool IsPlayableChapter(std::string_view text) {
    return ParseChapter({}, text).has_value();
}

}  // namespace game
