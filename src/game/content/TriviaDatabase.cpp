/*
 * Keeps the pool of questions in one vector that the functions here share. LoadDatabase fills it
 * from the list for one type and strikes out the questions already asked. Drawing a question
 * removes it, so it can't come up twice unless AddTrivia returns it. The lookups rely on the form
 * of an id, a number and then one level letter, and take it apart or put it together.
 */
#include "game/content/TriviaDatabase.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/scene/World.h"
#include "game/content/ContentText.h"

namespace game::TriviaDatabase {
namespace {

std::vector<Trivia>& Table() {
    return engine::RunState<std::vector<Trivia>>();
}

// The pointer holds only until the table next grows or shrinks.
Trivia* Find(std::string_view id) {
    const auto found = std::ranges::find(Table(), id, &Trivia::id);
    return found != Table().end() ? &*found : nullptr;
}

Trivia TakeOut(Trivia* row) {
    // Null, as from an unknown id, gives a Trivia with an empty id.
    if (!row) return {};
    // Moved out first, since erasing shifts the later rows onto this place.
    Trivia taken = std::move(*row);
    Table().erase(Table().begin() + (row - Table().data()));
    return taken;
}

auto AtLevel(std::string_view level) {
    return [level](const Trivia& row) { return engine::Contains(row.id, level); };
}

bool HasNumber(const Trivia& row, int number) {
    // Drops the level letter: "12A" leaves "12", which matches 12 but not 1 or 2.
    return row.id.substr(0, row.id.size() - 1) == std::to_string(number);
}

Trivia ReadTrivia(const engine::Json& node) {
    return {node["ID"].Text(),
            node["Question"].Text(),
            node["Correct Answer"].Text(),
            node["Wrong Answer 1"].Text(),
            node["Explaination - Correct"].Text(),
            node["Explaination - Incorrect"].Text()};
}

}  // namespace

void LoadDatabase(std::string_view type, const std::vector<std::string>& askedIds) {
    Table().clear();
    ReadContentText("Trivia.json", [&](const engine::Json& text) {
        for (const engine::Json& node : text["Trivia" + std::string(type)].Items()) {
            const Trivia trivia = ReadTrivia(node);
            // Checked here because AddTrivia skips a known id without a word.
            if (Find(trivia.id)) throw ContentError("two questions have the id " + trivia.id);
            AddTrivia(trivia);
        }
    });
    for (const std::string& id : askedIds) TakeOut(Find(id));
}

int GetTriviaCount() {
    return static_cast<int>(Table().size());
}

int GetTriviaCountByLevel(std::string_view level) {
    return static_cast<int>(std::ranges::count_if(Table(), AtLevel(level)));
}

Trivia GetRandomTriviaWithLevel(std::string_view curLevel) {
    return TakeOut(DrawRow(Table(), AtLevel(curLevel)));
}

Trivia GetPreviousTriviaLowerLevel(std::string_view indexQuestion, std::string_view curLevel) {
    return TakeOut(Find(std::string(indexQuestion).append(curLevel)));
}

void AddTrivia(const Trivia& trivia) {
    if (!trivia.id.empty() && !Find(trivia.id)) Table().push_back(trivia);
}

std::vector<std::string> GetListIDRemoveTrivia(int indexQuestion) {
    std::vector<std::string> ids;
    for (const Trivia& row : Table())
        if (HasNumber(row, indexQuestion)) ids.push_back(row.id);
    return ids;
}

void RemoveTrivia(int indexQuestion) {
    std::erase_if(Table(), [indexQuestion](const Trivia& row) { return HasNumber(row, indexQuestion); });
}

}  // namespace game::TriviaDatabase
