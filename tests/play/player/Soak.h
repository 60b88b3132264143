#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "play/player/RandomPlayer.h"
#include "play/player/ScriptedPlayer.h"

namespace player {

// One whole game, in which bursts of the random player interrupt the scripted one. At some point the random player
// leaves for good, and the scripted one must finish in the run that it was left in. The seed decides everything.
class Soak {
public:
    // With storms, two fingers, a configuration report and a kill come together more often, at the moments in which a
    // flow moves on; without them the same seed plays the same game as it always has.
    explicit Soak(std::uint64_t seed, bool printsJournal = false, bool storms = false);

    bool Play();                 // false at the first fault
    std::string Report() const;  // one line; after a fault also the journal's end and what is on screen
    drive::Driver& Driver() const { return _phone.Driver(); }

private:
    struct Plan {
        Mischief mischief;
        Habits habits;
        int actsOfMischief = 0;   // the scripted player's, until the random player leaves
        int burstsInHundred = 0;  // of the moments at which a flow moves on
        float patience = 0;       // seconds of waiting for money before taking a long break
        bool getsReports = false;
        bool keepsAds = false;  // they would end with the opening story
        bool tall = false;
    };

    Plan DrawPlan();
    drive::Options PhoneOptions();
    std::string DrawConfig();
    void AddVariant();

    void Interrupt();
    void Storm();
    void AnswerWithConfig();
    void LeaveForGood();
    void ScriptedAct();
    void CheckProgress();
    bool IsFinished() const;
    bool Chance(int inHundred) { return _random.Range(0, 100) < inHundred; }

    std::uint64_t _seed;
    engine::Random _random;
    Plan _plan;
    Journal _journal;
    Phone _phone;
    RandomPlayer _randomPlayer;
    std::optional<engine::Random> _storms;  // a stream of its own, so that the plan stays the seed's
    std::optional<ScriptedPlayer> _scripted;
    std::string _progress;
    bool _isAlone = false;  // the scripted player, once the random one has left
    int _actsWithoutProgress = 0;
    int _bursts = 0;
    int _reports = 0;  // of the configuration, in mid-play
    int _stormCount = 0;
    double _seconds = 0;  // of the computer's time
};

}  // namespace player
