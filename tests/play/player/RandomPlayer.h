#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/Random.h"
#include "play/player/Phone.h"

namespace player {

struct Mischief {
    int killsInThousand = 0;  // of its gestures
    int resets = 0;           // how often it may start the game over
    bool switchesCustomers = false;
};

// How often the game was left or killed at each kind of moment, and how often it was started over.
struct Interruptions {
    static constexpr std::array<std::string_view, 5> Moments{"cut scene", "tutorial", "ad", "minigame", "elsewhere"};
    using Counts = std::array<int, Moments.size()>;

    void Count(Counts& counts, std::string_view moment);
    std::string Describe() const;

    Counts kills{};
    Counts leaves{};
    int resets = 0;
};

// Does to the phone whatever fingers can, without reading anything on it: only pointer events, besides sending the
// game to the background and killing it. The same seed does the same.
class RandomPlayer {
public:
    RandomPlayer(Phone& phone, Journal& journal, std::uint64_t seed, Mischief mischief);

    void Burst(int gestures);  // ends with every finger lifted
    void TwoFingers();         // down in one frame, up within a few
    void Kill();
    const Interruptions& Done() const { return _done; }

private:
    struct Spot {
        engine::Vec2 at;
        std::string name;
    };

    void Gesture();
    void Tap();
    void DoubleTap();
    void Mash();
    void Hold();
    void Drag();
    void RestOrLiftThumb();
    void Wait();
    void Leave();
    void ResetGame();
    void SwitchCustomer();

    Spot Aim();  // mostly at a control
    bool TapNamed(std::string_view pathEnd);
    void Frames(int least, int most);
    double Absence();
    bool OneIn(int count) { return _random.Range(0, count) == 0; }
    drive::Driver& Driver() const { return _phone.Driver(); }

    Phone& _phone;
    Journal& _journal;
    engine::Random _random;
    Mischief _mischief;
    std::optional<engine::Vec2> _thumb;  // stays down across gestures
    Interruptions _done;
};

}  // namespace player
