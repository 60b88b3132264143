#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct Trivia {
    std::string id;  // the question's number and its level letter, as "12A"; empty for no question
    std::string question;
    std::string correct;
    std::string wrong;
    std::string explanationCorrect;
    std::string explanationWrong;
};

// The trivia questions that are still to be asked.
namespace TriviaDatabase {

void LoadDatabase(std::string_view type, const std::vector<std::string>& askedIds);
int GetTriviaCount();
int GetTriviaCountByLevel(std::string_view level);

// Both take the question out of the table; AddTrivia puts it back.
Trivia GetRandomTriviaWithLevel(std::string_view curLevel);
Trivia GetPreviousTriviaLowerLevel(std::string_view indexQuestion, std::string_view curLevel);
void AddTrivia(const Trivia& trivia);

// All levels of one question.
std::vector<std::string> GetListIDRemoveTrivia(int indexQuestion);
void RemoveTrivia(int indexQuestion);

}  // namespace TriviaDatabase

}  // namespace game
