#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace game {

// A point of the game at which a question is asked.
struct QuestionID {
    std::string Customer;
    int Milestone = 0;
};

struct AnswerID {
    std::string Answer;
    std::string ID;  // "Good", "Medium" or "Bad"
};

class InterviewQuestionDataSet {
public:
    explicit InterviewQuestionDataSet(const engine::Json& node);  // throws ContentError

    const std::string& ID() const { return _id; }
    const std::string& Question() const { return _question; }

    std::vector<QuestionID> QuestionIDs;  // none: it fits everywhere
    std::vector<AnswerID> Answers;

private:
    std::string _id;
    std::string _question;
};
using InterviewQuestionRef = std::shared_ptr<InterviewQuestionDataSet>;

// The press conference's questions, and the crowd's reactions to each kind of answer.
namespace InterviewDatabase {

void LoadDatabase();
// Up to `number` of them in random order, with their answers shuffled.
std::vector<InterviewQuestionRef> GetQuestion(std::string_view customer, int milestone, int number);
std::vector<std::string> GetReaction(std::string_view answer, int number);

}  // namespace InterviewDatabase

}  // namespace game
