/*
 * Loads the app's content texts and checks the values in them. The Require functions throw
 * ContentError without knowing the file; ReadContentText catches it and throws an AssetError that
 * adds the path.
 */
#include "game/content/ContentText.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/scene/Assets.h"

namespace game {

std::string ContentPath(std::string_view fileName) {
    return fmt::format("texts/{}", fileName);
}

// For an empty text `read` is not called, so a table that the caller has just cleared stays empty.
// If `read` throws halfway, whatever it has stored by then remains.
void ReadContentText(std::string_view fileName, const std::function<void(const engine::Json&)>& read) {
    const std::string path = ContentPath(fileName);
    const std::string text = engine::ReadAsset(path);
    if (text.empty()) return;

    std::string problem;
    const auto document = engine::Json::ParseStrict(text, &problem);
    if (!document) throw engine::AssetError(path, problem);
    try {
        read(*document);
    } catch (const ContentError& error) {
        throw engine::AssetError(path, error.what());
    }
}

int RequireInt(std::string_view text, std::string_view what) {
    const auto number = engine::ParseInt(text);
    if (!number) throw ContentError(fmt::format("{} \"{}\" is not a whole number", what, text));
    return *number;
}

// Both ends are allowed. The value is handed back so that the check can stand inside an
// initializer list, as in InfoDatabase.
int RequireRange(int value, int min, int max, std::string_view what) {
    if (value < min || value > max)
        throw ContentError(fmt::format("{} {} is not from {} to {}", what, value, min, max));
    return value;
}

// "C1:3" gives {"C1", 3}. Parts after the second are ignored.
std::pair<std::string, int> RequireNameAndInt(std::string_view text, std::string_view what) {
    const auto parts = engine::Split(text, ':');
    if (parts.size() < 2) throw ContentError(fmt::format("{} \"{}\" has no colon", what, text));
    return {parts[0], RequireInt(parts[1], what)};
}

std::vector<std::string> ReadTexts(const engine::Json& list) {
    std::vector<std::string> texts;
    for (const engine::Json& item : list.Items()) texts.push_back(item.Text());
    return texts;
}

}  // namespace game
