/*
 * Loads the interview questions and crowd reactions into one table and draws from it. GetQuestion
 * filters by customer and milestone, then favours the questions that were asked longest ago, a
 * memory it keeps in the same table. GetReaction picks at random and remembers nothing.
 * LoadDatabase has to run first, since the draws find nothing in an empty table.
 */
#include "game/content/InterviewDatabase.h"

#include <algorithm>
#include <map>

#include "engine/scene/World.h"
#include "game/content/ContentText.h"

namespace game {
namespace {

struct InterviewTable {
    std::vector<InterviewQuestionRef> questions;
    std::map<std::string, std::vector<std::string>, std::less<>> reactions;  // by answer id
    // Keyed by the question's address, so these entries are valid only together with the questions
    // above; LoadDatabase replaces both at once.
    std::map<const InterviewQuestionDataSet*, long long> askedAt;            // the draw that last asked it
    long long draws = 0;
};

InterviewTable& Table() {
    return engine::RunState<InterviewTable>();
}

}  // namespace

InterviewQuestionDataSet::InterviewQuestionDataSet(const engine::Json& node)
    : _id(node["ID"].Text()), _question(node["Question"].Text()) {
    for (const std::string& text : ReadTexts(node["Question_ID"])) {
        const auto [customer, milestone] = RequireNameAndInt(text, "the Question_ID");
        QuestionIDs.push_back({customer, milestone});
    }
    // Answers.size() is read before the push, so it is the index of the current answer: the third
    // answer takes the third Answer_ID.
    for (const std::string& answer : ReadTexts(node["Answer"]))
        Answers.push_back({answer, node["Answer_ID"].At(Answers.size()).Text()});
}

void InterviewDatabase::LoadDatabase() {
    // Resets the whole table, draw history included, so a reload adds nothing to the old rows.
    InterviewTable& table = Table() = {};
    ReadContentText("interview.json", [&](const engine::Json& text) {
        for (const engine::Json& node : text["questions"].Items())
            table.questions.push_back(std::make_shared<InterviewQuestionDataSet>(node));
        for (const auto& [answer, list] : text["reactions"].Members()) table.reactions[answer] = ReadTexts(list);
    });
}

std::vector<InterviewQuestionRef> InterviewDatabase::GetQuestion(std::string_view customer, int milestone, int number) {
    std::vector<InterviewQuestionRef> drawn;
    for (const InterviewQuestionRef& question : Table().questions) {
        if (question->QuestionIDs.empty()) drawn.push_back(question);
        for (const QuestionID& point : question->QuestionIDs)
            if (point.Customer == customer && point.Milestone == milestone) drawn.push_back(question);
    }
    engine::MathUtils::Shuffle(drawn);
    // The questions asked least lately go first, so that no conference repeats one before the others have been asked.
    InterviewTable& table = Table();
    // A question that was never asked counts as draw 0, ahead of any asked one, because draws are
    // numbered from 1.
    const auto askedAt = [&](const InterviewQuestionRef& question) {
        const auto entry = table.askedAt.find(question.get());
        return entry == table.askedAt.end() ? 0 : entry->second;
    };
    // The sort must be stable to keep the shuffled order among questions of equal age. With A, B
    // and C and a number of 2, a first draw of A and B leaves C at 0, so the second draw gives C
    // and then A or B.
    std::ranges::stable_sort(drawn, {}, askedAt);
    // A negative number counts as 0, and a number beyond the candidates gives all of them.
    drawn.resize(std::min(drawn.size(), static_cast<size_t>(std::max(number, 0))));
    ++table.draws;
    for (const InterviewQuestionRef& question : drawn) {
        // This reorders the answers in the shared record itself, so whoever still holds the
        // question from an earlier draw sees the new order too.
        engine::MathUtils::Shuffle(question->Answers);
        table.askedAt[question.get()] = table.draws;
    }
    return drawn;
}

// Each pick is independent, so a reaction can repeat and the result can be longer than the list.
// An unknown or empty answer id gives no reactions at all.
std::vector<std::string> InterviewDatabase::GetReaction(std::string_view answer, int number) {
    const auto entry = Table().reactions.find(answer);
    if (entry == Table().reactions.end() || entry->second.empty()) return {};
    std::vector<std::string> drawn;
    drawn.reserve(std::max(number, 0));
    for (int i = 0; i < number; ++i)
        drawn.push_back(entry->second[engine::MathUtils::RandomIndex(entry->second.size())]);
    return drawn;
}

}  // namespace game
