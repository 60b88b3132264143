#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "drive/Driver.h"
#include "engine/device/Random.h"

namespace player {

struct Habits {
    bool takesOffers = false;  // invitations, offers, donations, chat replies, trivia and missions that it could skip
    bool doublesRewards = false;  // watches the video where a reward has one
    std::uint64_t seed = 1;       // for its choices of looks and answers
    std::string name = "Sam";
};

std::string Describe(const engine::Look& look);  // for a failure's message

// Plays the game as a person would: it looks at the screen and answers with a finger, a few times a second. It buys
// the cheapest level that it can. It finds its way on from any screen, and calls no function of the game.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(drive::Driver& driver, const Habits& habits = {});

    void Act();  // one look, at most one gesture, and a moment's pause
    bool PlayUntil(const std::function<bool()>& done, double atMostSeconds);

    double SecondsWaitingForMoney() const { return _waitingForMoney; }  // in a row, with cards on screen
    const engine::Look& LastLook() const { return _look; }
    std::string Describe() const { return player::Describe(_look); }

private:
    using Control = engine::Look::Control;

    bool SitThroughAd();
    bool FollowPointer();
    bool GiveName();
    bool Choose();
    bool ClaimMissions();
    bool AnswerPopup();
    bool TakeOffer();
    bool Buy();
    bool LookForCards();
    bool GoToNextCustomer();

    const Control* Reachable(std::string_view pathEnd) const;
    std::vector<const Control*> ReachableBelow(std::string_view parentEnd) const;
    std::string TextAt(std::string_view pathEnd) const;
    bool Tap(const Control* control);
    bool TapFirstOf(std::initializer_list<std::string_view> pathEnds);
    bool TapAnyBelow(std::string_view parentEnd);
    void Drag(engine::Vec2 from, engine::Vec2 way);

    drive::Driver& _driver;
    Habits _habits;
    engine::Random _random;
    engine::Look _look;
    double _waitingForMoney = 0;
    double _idle = 0;
    double _withoutCards = 0;  // offers and minigames go on in a finished room, and keep it from being idle
    bool _scrollsOn = false;
    int _missionPages = 0;
    bool _hasChosen = false;
};

}  // namespace player
