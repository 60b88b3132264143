#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/content/TriviaDatabase.h"

namespace game {

// Which trivia question comes next. Two right answers in a row lead a level up; a wrong one leads a level down and
// queues an easier version of the same question.
class TriviaWalk {
public:
    enum class LevelTrivia { A, B, C };
    static constexpr int ValueCorrectIncreaselevel = 2;

    const Trivia& Ask();  // takes the next question out of the queue or the table
    const Trivia& Current() const { return currentTrivia; }
    std::vector<std::string> AnswerRight();  // the ids of this question's levels, none of which comes again
    void AnswerWrong();
    void PutBack();  // the player leaves; a question answered right stays out

private:
    void Queue(const Trivia& trivia);
    std::string LevelLetter() const;
    void MoveLevel(int step);
    void CheckTriviaAvailable();
    Trivia GetNextTrivia();
    Trivia GetPreviousTrivia();

    Trivia currentTrivia;
    std::deque<Trivia> lsWrongTrivias;
    LevelTrivia currentLevel = LevelTrivia::A;
    int countCorrect = 0;
    int prevQuestionID = 0;
    bool _answeredRight = false;
};

}  // namespace game
