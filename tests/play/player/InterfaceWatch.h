#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "play/player/Journal.h"

namespace player {

// Follows what is on screen during one run, and fails when the interface stays hidden, locked or doubled.
class InterfaceWatch : public engine::Component {
public:
    explicit InterfaceWatch(Journal& journal) : _journal(&journal) {}

    int Changes() const { return _changes; }  // counts the moments at which a flow begins, moves on or ends
    bool IsAtRest() const;                    // the main screen, with nothing over it
    std::string_view Moment() const;          // a cut scene, tutorial, ad, minigame or elsewhere

private:
    struct Part {
        std::string name;
        unsigned bit;
        engine::Handle<engine::Object> object;
    };
    struct Rule {
        const char* fault;
        double seconds;  // of game time; a transition may break the rule for a moment
        bool broken;
    };

    void AfterFrame() override;
    int StepOrder() const override { return 10'000; }

    void FindParts();
    void Follow();
    void Judge();
    bool Shows(unsigned parts) const { return (_shown & parts) != 0; }

    Journal* _journal;
    std::vector<Part> _parts;
    unsigned _shown = 0;
    int _changes = 0;
    std::vector<double> _keptAt;  // when each rule last held
};

}  // namespace player
