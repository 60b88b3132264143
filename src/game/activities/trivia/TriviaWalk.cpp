/*
 * Picks the next trivia question from a queue of retries or, when that is empty, from the table in
 * TriviaDatabase. Ask takes a question out, and the answer decides where it goes: AnswerRight
 * retires its number at each level, AnswerWrong queues a replay, and PutBack returns a question
 * that was not answered right. The level moves with the answers, and also when the current level
 * has run out of questions.
 */
#include "game/activities/trivia/TriviaWalk.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace game {
namespace {

// The id is a number with a level letter behind it, so "12B" gives 12. An id that does not parse
// counts as 0.
int NumberOf(const Trivia& trivia) {
    return engine::ParseInt(std::string_view(trivia.id).substr(0, trivia.id.size() - 1)).value_or(0);
}

}  // namespace

const Trivia& TriviaWalk::Ask() {
    _answeredRight = false;
    if (lsWrongTrivias.empty()) {
        currentTrivia = GetNextTrivia();
    } else {
        currentTrivia = lsWrongTrivias.front();
        lsWrongTrivias.pop_front();
    }
    return currentTrivia;
}

std::vector<std::string> TriviaWalk::AnswerRight() {
    _answeredRight = true;
    prevQuestionID = 0;
    if (++countCorrect >= ValueCorrectIncreaselevel) {
        MoveLevel(1);
        countCorrect = 0;
    }

    // A level of this question that waits in the queue goes too.
    const int number = NumberOf(currentTrivia);
    const auto sameNumber = [number](const Trivia& trivia) { return NumberOf(trivia) == number; };
    // The queued versions go back into the table first, because the listing and the removal below
    // work on the table and would miss them.
    for (const Trivia& queued : lsWrongTrivias)
        if (sameNumber(queued)) TriviaDatabase::AddTrivia(queued);
    std::erase_if(lsWrongTrivias, sameNumber);

    std::vector<std::string> ids = TriviaDatabase::GetListIDRemoveTrivia(number);
    if (std::ranges::find(ids, currentTrivia.id) == ids.end()) ids.push_back(currentTrivia.id);
    TriviaDatabase::RemoveTrivia(number);
    return ids;
}

void TriviaWalk::AnswerWrong() {
    countCorrect = 0;
    MoveLevel(-1);
    prevQuestionID = NumberOf(currentTrivia);

    // GetPreviousTrivia reads the lowered level and prevQuestionID, so both must be set by now.
    const Trivia replay = TriviaDatabase::GetTriviaCount() > 0 ? GetPreviousTrivia() : currentTrivia;
    // Another question goes in ahead of the replay, so that the player does not meet the same one
    // again at once.
    if (lsWrongTrivias.empty() && TriviaDatabase::GetTriviaCount() > 1) Queue(GetNextTrivia());
    Queue(replay);
    if (replay.id != currentTrivia.id || TriviaDatabase::GetTriviaCount() == 0)
        TriviaDatabase::AddTrivia(currentTrivia);
}

void TriviaWalk::PutBack() {
    if (!_answeredRight && !currentTrivia.id.empty()) TriviaDatabase::AddTrivia(currentTrivia);
}

void TriviaWalk::Queue(const Trivia& trivia) {
    if (!trivia.id.empty()) lsWrongTrivias.push_back(trivia);
}

std::string TriviaWalk::LevelLetter() const {
    return {static_cast<char>('A' + static_cast<int>(currentLevel))};
}

void TriviaWalk::MoveLevel(int step) {
    currentLevel = static_cast<LevelTrivia>(std::clamp(static_cast<int>(currentLevel) + step, 0, 2));
}

// Finds a level that still has questions: downwards first, turning at either end.
void TriviaWalk::CheckTriviaAvailable() {
    int direction = -1;
    // Four steps are enough from any level: with questions only in C, a start at B goes to A, back
    // to B and then to C. With no questions anywhere the loop still ends.
    for (int step = 0; step < 4 && TriviaDatabase::GetTriviaCountByLevel(LevelLetter()) == 0; ++step) {
        if (currentLevel == LevelTrivia::A) direction = 1;
        if (currentLevel == LevelTrivia::C) direction = -1;
        MoveLevel(direction);
    }
}

Trivia TriviaWalk::GetNextTrivia() {
    CheckTriviaAvailable();
    return TriviaDatabase::GetRandomTriviaWithLevel(LevelLetter());
}

Trivia TriviaWalk::GetPreviousTrivia() {
    Trivia easier = TriviaDatabase::GetPreviousTriviaLowerLevel(std::to_string(prevQuestionID), LevelLetter());
    if (!easier.id.empty()) return easier;
    CheckTriviaAvailable();
    // Without an easier version, the question itself is replayed if it belongs to the level now
    // reached; otherwise a random one takes its place.
    return currentTrivia.id.ends_with(LevelLetter()) ? currentTrivia : GetNextTrivia();
}

}  // namespace game
