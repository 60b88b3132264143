/*
 * Plays at random: Burst draws weighted gestures until their number is reached or the journal has
 * failed. Taps and absences are noted in the journal before they happen, so that it tells what led
 * to a failure. All choices come from one generator, so a draw that is added or moved changes what
 * follows for the same seed. Driver() asks the phone each time, because Kill replaces the driver.
 * A resting thumb outlasts its gesture, until a later one or the end of Burst lifts it, or a kill
 * forgets it.
 */
#include "play/player/RandomPlayer.h"

#include <fmt/core.h>

#include <algorithm>

namespace player {
namespace {

using engine::Vec2;
using Kind = engine::InputEvent::Kind;

// Pointer ids. The first finger is 0; the thumb has its own, so that it can stay down while the
// other two come and go.
constexpr int SecondFinger = 1;
constexpr int Thumb = 2;
constexpr std::string_view ResetButton = "Buttons/Confirm";

}  // namespace

// The moment must be one of Moments: for another, the index would be Moments.size(), one past the
// last count.
void Interruptions::Count(Counts& counts, std::string_view moment) {
    ++counts[static_cast<size_t>(std::ranges::find(Moments, moment) - Moments.begin())];
}

std::string Interruptions::Describe() const {
    const auto list = [](const Counts& counts) {
        std::string text;
        for (size_t i = 0; i < Moments.size(); ++i)
            text += fmt::format("{}{} {}", i ? ", " : "", Moments[i], counts[i]);
        return text;
    };
    return fmt::format("kills: {}; leaves: {}; resets: {}", list(kills), list(leaves), resets);
}

RandomPlayer::RandomPlayer(Phone& phone, Journal& journal, std::uint64_t seed, Mischief mischief)
    : _phone(phone), _journal(journal), _random(seed), _mischief(mischief) {}

void RandomPlayer::Burst(int gestures) {
    for (int i = 0; i < gestures && !_journal.HasFailed(); ++i) Gesture();
    if (_thumb) RestOrLiftThumb();
}

void RandomPlayer::Gesture() {
    struct Choice {
        int weight;
        void (RandomPlayer::*gesture)();
    };
    const Choice choices[] = {
        {270, &RandomPlayer::Tap},
        {100, &RandomPlayer::DoubleTap},
        {100, &RandomPlayer::Mash},
        {140, &RandomPlayer::TwoFingers},
        {50, &RandomPlayer::Hold},
        {70, &RandomPlayer::Drag},
        {60, &RandomPlayer::RestOrLiftThumb},
        {100, &RandomPlayer::Wait},
        {40, &RandomPlayer::Leave},
        {_mischief.killsInThousand, &RandomPlayer::Kill},
        {_mischief.resets > 0 ? 4 : 0, &RandomPlayer::ResetGame},
        {_mischief.switchesCustomers ? 15 : 0, &RandomPlayer::SwitchCustomer},
    };
    // The draw is from 0 to total - 1, so a choice is always found. A draw of 300 leaves 30 after
    // Tap's 270 and falls below zero at DoubleTap's 100. A weight of 0 cannot take it below zero,
    // so that gesture is never chosen.
    int total = 0;
    for (const Choice& choice : choices) total += choice.weight;
    int drawn = _random.Range(0, total);
    const Choice* chosen = std::ranges::find_if(choices, [&](const Choice& one) { return (drawn -= one.weight) < 0; });
    (this->*chosen->gesture)();
    Frames(0, OneIn(2) ? 3 : 40);
}

RandomPlayer::Spot RandomPlayer::Aim() {
    auto controls = Driver().Look().controls;
    // The reset button is left to ResetGame, which keeps count. While it is shown, a random point,
    // which could hit it, is taken only if no other control is left.
    const bool mayReset = std::erase_if(controls, [](const auto& one) { return one.path.ends_with(ResetButton); }) > 0;
    if (!controls.empty() && (mayReset || !OneIn(6))) {
        const auto& control = controls[static_cast<size_t>(_random.Range(0, static_cast<int>(controls.size())))];
        return {control.at, control.path};
    }
    const Vec2 point{_random.Range(0.0f, _phone.Size().x), _random.Range(0.0f, _phone.Size().y)};
    return {point, fmt::format("{:.0f},{:.0f}", point.x, point.y)};
}

void RandomPlayer::Tap() {
    const Spot spot = Aim();
    _journal.Note("taps " + spot.name);
    Driver().Tap(spot.at);
}

void RandomPlayer::DoubleTap() {
    const Spot spot = Aim();
    _journal.Note("taps again and again " + spot.name);
    // Two to five taps on the same spot without a new look, so the later ones hit whatever has
    // appeared there.
    for (int taps = _random.Range(2, 6); taps > 0; --taps) {
        Driver().Tap(spot.at);
        Frames(0, 6);
    }
}

// Finds what can be pressed for just a few frames between two steps of a flow.
void RandomPlayer::Mash() {
    for (int taps = _random.Range(5, 40); taps > 0; --taps) Tap();
}

void RandomPlayer::TwoFingers() {
    const Spot first = Aim();
    // Once in five times both fingers are sure to press the same spot.
    const Spot second = OneIn(5) ? first : Aim();
    _journal.Note("taps both " + first.name + " and " + second.name);
    Driver().Touch(Kind::Down, first.at, 0);
    Driver().Touch(Kind::Down, second.at, SecondFinger);
    Frames(1, 6);
    Driver().Touch(Kind::Up, first.at, 0);
    // Half the time both fingers lift in the same frame, otherwise 1 to 12 frames apart.
    if (OneIn(2)) Frames(1, 12);
    Driver().Touch(Kind::Up, second.at, SecondFinger);
    Driver().Frame();
}

void RandomPlayer::Hold() {
    const Spot spot = Aim();
    _journal.Note("holds " + spot.name);
    Driver().Down(spot.at);
    Frames(20, 240);
    // Leaves with the finger still down, so the press is cut in two by the absence.
    if (OneIn(8)) Leave();
    Driver().Up(spot.at);
}

void RandomPlayer::Drag() {
    const Spot from = Aim();
    const Vec2 way{_random.Range(-300.0f, 300.0f), _random.Range(-400.0f, 400.0f)};
    const int steps = _random.Range(2, 30);
    _journal.Note("drags " + from.name);
    Driver().Down(from.at);
    for (int i = 1; i <= steps; ++i) Driver().Move(from.at + way * (static_cast<float>(i) / static_cast<float>(steps)));
    if (OneIn(8)) Leave();
    Driver().Up(from.at + way);
}

void RandomPlayer::RestOrLiftThumb() {
    if (_thumb) {
        _journal.Note("lifts the thumb");
        // The exchange empties _thumb and yields the old spot, so the finger lifts where it went
        // down.
        Driver().Touch(Kind::Up, *std::exchange(_thumb, std::nullopt), Thumb);
    } else {
        const Spot spot = Aim();
        _journal.Note("rests the thumb on " + spot.name);
        Driver().Touch(Kind::Down, *(_thumb = spot.at), Thumb);
    }
    Driver().Frame();
}

void RandomPlayer::Wait() {
    Frames(30, OneIn(8) ? 3000 : 180);  // sometimes long enough for a mail to expire
}

void RandomPlayer::Leave() {
    const double seconds = Absence();
    _journal.Note(fmt::format("leaves for {:.0f} s", seconds));
    _done.Count(_done.leaves, _phone.Watch().Moment());
    Driver().Away(seconds);
}

void RandomPlayer::Kill() {
    const double seconds = Absence();
    _journal.Note(fmt::format("kills the game for {:.0f} s", seconds));
    _done.Count(_done.kills, _phone.Watch().Moment());
    // No Up is sent: the next driver never saw this finger go down.
    _thumb.reset();
    _phone.Restart(seconds);
}

void RandomPlayer::ResetGame() {
    // Each tap needs the one before it to have opened its menu. If a control is missing, the reset
    // is neither counted nor taken from those allowed.
    if (!TapNamed("SettingButton") || !TapNamed("Restart/Reset") || !TapNamed(ResetButton)) return;
    --_mischief.resets;
    ++_done.resets;
}

void RandomPlayer::SwitchCustomer() {
    if (TapNamed("StoryButton") && TapNamed(fmt::format("StoryC{}", _random.Range(1, 4)))) TapNamed("Detail/Play");
}

bool RandomPlayer::TapNamed(std::string_view pathEnd) {
    for (const auto& control : Driver().Look().controls) {
        if (!control.path.ends_with(pathEnd)) continue;
        _journal.Note("taps " + control.path);
        Driver().Tap(control.at);
        Frames(45, 60);
        return true;
    }
    return false;
}

void RandomPlayer::Frames(int least, int most) {
    for (int frames = _random.Range(least, most + 1); frames > 0; --frames) Driver().Frame();
}

double RandomPlayer::Absence() {
    // One absence in three is long, from minutes to hours; the others last under a minute.
    return OneIn(3) ? _random.Range(200.0f, 20'000.0f) : _random.Range(0.5f, 40.0f);
}

}  // namespace player
