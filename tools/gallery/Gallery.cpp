/*
 * Photographs the game while a scripted player plays it. PlayUntil makes Observe part of the
 * condition that the player checks, so looking for new things goes on during play, and Observe
 * itself moves the clock and taps when it finds something. What has been taken is remembered in
 * _seen under keys that begin with the current customer, so the same screen is taken again for the
 * next one. Pictures go through Shoot, which numbers them in one sequence.
 */
#include "gallery/Gallery.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/animation/Timeline.h"
#include "engine/base/Strings.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/room/RoomManager.h"
#include "game/ui/MakeoverMenu.h"
#include "game/ui/MenuManager.h"

namespace gallery {
namespace {

const game::GameState& State() {
    return game::Hub().GameState();
}

// Answers with an empty string both when no label matches and when the matching one has no text;
// callers treat the two alike.
std::string TextAt(const engine::Look& look, std::string_view pathEnd) {
    const auto found =
        std::ranges::find_if(look.texts, [&](const auto& label) { return label.path.ends_with(pathEnd); });
    return found == look.texts.end() ? "" : found->text;
}

bool IsNarration(const std::string& path) {
    return path.ends_with("Caption/Text") || path.ends_with("Dialog/Text") || engine::Contains(path, "/Bubbles/");
}

// The screens and popups that show a text, each named by its place in the interface; each line of a story counts.
std::set<std::string> ScreensIn(const engine::Look& look) {
    std::set<std::string> screens;
    for (const auto& label : look.texts) {
        const auto names = engine::Split(label.path, '/');
        // Shorter paths are dropped first, because the lines below read names[2].
        if (names.size() < 3 || names[1] == "HeadBar" || names[1] == "Footer") continue;
        screens.insert(names[1] + " " + (names[0] == "Menus" ? names[2] : TextAt(look, "Theme/Name")));
        if (names[2] == "Minigames") screens.insert("mail " + names[3] + " " + names[4]);
        if (IsNarration(label.path)) screens.insert(names[1] + " " + label.text);
    }
    return screens;
}

}  // namespace

Gallery::Gallery(drive::Driver& driver, std::string folder)
    : _driver(driver), _player(driver, {.takesOffers = true}), _folder(std::move(folder)) {
    _driver.Step(0.3);
    Shoot("title");
    _driver.Step(2);
}

void Gallery::FollowChapter() {
    PlayUntil([] { return State().RevealViewed(); }, 4 * 3600);
}

// The Go button tells whether another customer follows: when no control ends in "/Go", Tap fails
// and the answer is false.
bool Gallery::GoOnToNextCustomer() {
    const std::string customer = State().Customer;
    _driver.Step(1.5);
    Shoot(customer + " finished");
    return Tap("/Go", 3);
}

void Gallery::PlayUntil(const std::function<bool()>& done, double atMostSeconds) {
    // Observe comes before done(), so the state that ends the play is still looked at.
    const auto observing = [&] {
        Observe();
        return done();
    };
    if (!_player.PlayUntil(observing, atMostSeconds))
        throw std::runtime_error("the player is stuck at:" + _player.Describe());
}

void Gallery::Observe() {
    const engine::Look look = _driver.Look();
    if (!TextAt(look, "DecoChooser/Card/Title/Text").empty()) ShootOptions();

    std::string fresh;
    // Every new key is marked as seen, but only the last in the set's order names the picture,
    // since one picture shows them all.
    for (const std::string& screen : ScreensIn(look))
        if (_seen.insert(State().Customer + screen).second) fresh = screen;
    if (!fresh.empty()) {
        _driver.Step(engine::Contains(fresh, "StoryScreens") ? 2.5 : 0.5);  // until it has come to rest
        Shoot(State().Customer + " " + fresh);
    }

    for (const auto* timeline : engine::FindComponents<engine::Timeline>()) {
        // Looping timelines are left out. The others are taken a quarter of their length apart, so
        // one of 8 s gets a picture about every 2 s. The next time is shared by all timelines.
        if (!timeline->IsPlaying() || timeline->GetClip().loop || _driver.Now() < _nextCutSceneShot) continue;
        _nextCutSceneShot = _driver.Now() + timeline->Duration() / 4;
        Shoot(State().Customer + " cut scene " + timeline->Owner().Name());
    }
    const std::string milestone = fmt::format("{} milestone {}", State().Customer, State().GetMilestone());
    // The wait is tested first: the other way round, the milestone would be marked as seen at once
    // and its rooms never taken.
    if (_player.SecondsWaitingForMoney() > 1.5 && _seen.insert(milestone).second) ShootRooms(milestone);
}

void Gallery::ShootOptions() {
    // With two tasks complete, the third choice is on screen, and the name ends in "choice 3".
    const auto finished = std::ranges::count(State().Tasks, true, &game::TaskProperty::Complete);
    const std::string name = fmt::format("{} choice {}", State().Customer, finished + 1);
    if (!_seen.insert(name).second) return;
    _driver.Step(1);
    // The options are numbered from 1, and the first number without a control ends the loop.
    for (int option = 1; Tap(fmt::format("/Choices/{}", option)); ++option)
        Shoot(fmt::format("{} option {}", name, option));
}

void Gallery::ShootRooms(const std::string& name) {
    Shoot(name);
    // Even milestones get the one picture above; only odd ones get the tour of trays and rooms.
    if (State().GetMilestone() % 2 == 0) return;
    ShootTrayPositions(name);
    // Noted before the taps below lead to other rooms, so that the tour can skip this one and
    // return to it at the end.
    const std::string current(game::RoomName(game::Hub().RoomManager().CurrentRoomView()));
    for (const std::string room : {"Makeup", "Dressup", "Home", "Main"})
        if (room != current && Tap("/" + room + "Button", 1.2)) Shoot(fmt::format("{} {}", name, room));
    Tap("/" + current + "Button", 1.2);
    if (!Tap("/Open", 1.5)) return;
    Shoot(name + " group of icons");
    Tap("/Back", 1.5);
}

void Gallery::ShootTrayPositions(const std::string& name) {
    using enum game::RoomViewType;
    // The UI view comes last and gets no picture here: it sets the view from which the tour goes
    // on.
    for (const auto& [view, label] : {std::pair(Mini, " tray up"), std::pair(Full, " tray down"), std::pair(UI, "")}) {
        game::Hub().MenuManager().makeoverMenu->UpdateRoomView(view, view != Full, 0.2f);
        _driver.Step(1.2);
        if (view != UI) Shoot(name + label);
    }
}

// Taps the first control whose path ends this way and lets the time pass. Without such a control
// it returns false and the clock stands still, so callers can use it to try for a button.
bool Gallery::Tap(std::string_view pathEnd, double thenSeconds) {
    const auto controls = _driver.Look().controls;
    const auto found =
        std::ranges::find_if(controls, [&](const auto& control) { return control.path.ends_with(pathEnd); });
    if (found == controls.end()) return false;
    _driver.Tap(found->at);
    _driver.Step(thenSeconds);
    return true;
}

void Gallery::Shoot(const std::string& name) {
    // Cut to 60 bytes, with each byte that is no letter or digit turned into a dash: "C1 choice 2
    // option 1" as the seventh picture becomes "007-C1-choice-2-option-1.png". The number keeps
    // names apart that are equal after the cut.
    std::string file = name.substr(0, 60);
    std::ranges::replace_if(
        file, [](unsigned char c) { return std::isalnum(c) == 0; }, '-');
    _driver.Shot(fmt::format("{}/{:03}-{}.png", _folder, ++_count, file));
    for (const auto& label : _driver.Look().texts)
        if (label.shortened) fmt::print("{:03}: \"{}\" is cut short in {}\n", _count, label.text, label.path);
}

}  // namespace gallery
