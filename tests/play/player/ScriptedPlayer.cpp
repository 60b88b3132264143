/*
 * Plays the game by reading its screen and tapping what leads on. PlayUntil repeats Act, which
 * takes one look and tries the possible actions in order of urgency until one of them succeeds;
 * only if none does, it searches for cards or another customer. Actions find controls by the end
 * of their path and return whether they used the turn. The pointers they get refer into _look and
 * are void once it is replaced. Timers kept by Act tell the later steps how long nothing has been
 * possible.
 */
#include "play/player/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Strings.h"
#include "engine/ui/Rect.h"

namespace player {
namespace {

constexpr double PauseSeconds = 0.25;

// Matches whole path elements only: "Answer" fits "Popup/Answer" but not "Popup/NoAnswer".
bool PathEndsWith(std::string_view path, std::string_view end) {
    return path.ends_with(end) && (path.size() == end.size() || path[path.size() - end.size() - 1] == '/');
}

// "48,210" or "1.235M" as a number.
double ReadMoney(const std::string& text) {
    const size_t letters = std::min(text.find_first_not_of("0123456789,."), text.size());
    const std::string suffix = text.substr(letters);
    int thousands = 0;
    // M stands for 1000 squared, so "1.235M" gives 1,235,000; B and T are one power higher each.
    if (suffix.size() == 1) thousands = 2 + static_cast<int>(std::string_view("MBT").find(suffix));
    // Two-letter suffixes go on after T by their second letter: one that ends in a is 1000 to the
    // 5th, in b to the 6th.
    if (suffix.size() == 2) thousands = 5 + suffix[1] - 'a';
    return engine::ParseNumber(engine::ReplaceAll(text.substr(0, letters), ",", "")).value_or(0) *
           std::pow(1000, thousands);
}

bool Shows(const engine::Look::Control& control, std::string_view child) {
    return control.object && engine::IsActive(control.object->Child(child));
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(drive::Driver& driver, const Habits& habits)
    : _driver(driver), _habits(habits), _random(habits.seed) {}

bool ScriptedPlayer::PlayUntil(const std::function<bool()>& done, double atMostSeconds) {
    // The goal is tested before the time, so an Act that runs past the end and reaches it still
    // counts.
    for (const double end = _driver.Now() + atMostSeconds; !done(); Act())
        if (_driver.Now() > end) return false;
    return true;
}

void ScriptedPlayer::Act() {
    const double began = _driver.Now();
    _look = _driver.Look();
    // The first success ends the chain, so the order is the priority: whatever covers the game is
    // dealt with before offers and purchases.
    const bool busy = SitThroughAd() || FollowPointer() || GiveName() || Choose() || ClaimMissions() || AnswerPopup() ||
                      TakeOffer() || Buy();
    const bool seesCards = !ReachableBelow("Cards/Content").empty();
    const bool searched = !busy && (LookForCards() || GoToNextCustomer());
    _driver.Step(busy || searched ? PauseSeconds : 2 * PauseSeconds);

    // Includes the steps taken inside the actions. Unlike _idle, _withoutCards also grows in busy
    // turns, so endless popups cannot hide that no card is ever seen.
    const double spent = _driver.Now() - began;
    _waitingForMoney = !busy && seesCards ? _waitingForMoney + spent : 0;
    _idle = busy || seesCards ? 0 : _idle + spent;
    _withoutCards = seesCards ? 0 : _withoutCards + spent;
}

bool ScriptedPlayer::SitThroughAd() {
    const Control* close = Reachable("Screen/Close");
    // While the countdown has text, the turn is spent waiting.
    return close && (!TextAt("Countdown/Status").empty() || Tap(close));
}

// The hand may point at something that is no control, so this goes by its ring.
bool ScriptedPlayer::FollowPointer() {
    engine::Object* ring = engine::Find("Zone/Ring");
    if (!engine::IsActive(ring)) return false;
    _driver.Step(0.8);  // reads the line; what it points at may not take a tap yet
    // The hand has gone, but the look is old by now, so the turn ends without a tap.
    if (!ring->ActiveInScene()) return true;
    _driver.Tap(_driver.ToWindow(engine::RectOf(*ring).WorldBox().Centre()));
    return true;
}

bool ScriptedPlayer::GiveName() {
    if (!Tap(Reachable("NamePopup/Card/Inside/Field"))) return false;
    _driver.Type(_habits.name);
    // Typing may have changed the controls, so the button is sought in a new look.
    _look = _driver.Look();
    return Tap(Reachable("Answer"));
}

bool ScriptedPlayer::Choose() {
    if (ReachableBelow("Choices").empty()) return false;
    // A choice takes two turns: one taps a random option, the next confirms it.
    _hasChosen = !_hasChosen;
    return _hasChosen ? TapAnyBelow("Choices") : Tap(Reachable("Yes"));
}

bool ScriptedPlayer::ClaimMissions() {
    const Control* list = nullptr;
    for (const Control& control : _look.controls) {
        if (!engine::Contains(control.path, "/Missions/")) continue;
        if (PathEndsWith(control.path, "Claim") && Tap(&control)) return true;
        if (control.kind == engine::ControlKind::Scroll) list = &control;
    }
    // Counts the turns in a row that show the list with nothing to claim. The first two scroll on;
    // the third gives up, which lets AnswerPopup close the list.
    _missionPages = list ? _missionPages + 1 : 0;
    if (!list || _missionPages > 2) return false;
    Drag(list->at, {0, -0.8f * list->rect.Size().y});
    return true;
}

bool ScriptedPlayer::AnswerPopup() {
    if (_habits.doublesRewards && Tap(Reachable("Rewards/Watch"))) return true;
    // Buttons that lead on come before Close and Back, so a popup is dismissed only when it offers
    // no answer.
    return TapFirstOf({"Skip", "Left", "Right", "Go", "Answer", "Rewards/Claim", "Accept", "Shoot", "Keep"}) ||
           TapAnyBelow("Answers") || TapFirstOf({"Close", "Back"});
}

bool ScriptedPlayer::TakeOffer() {
    // The story sometimes waits for an invitation: with nothing else to do, even this player opens its mail.
    if ((_habits.takesOffers || _idle > 3) && Tap(Reachable("MailButton"))) return true;
    if (!_habits.takesOffers) return false;
    // Without the badge as a condition, the list would be opened again each time it had been
    // closed.
    const Control* missions = Reachable("MissionButton");
    return (missions && Shows(*missions, "Badge") && Tap(missions)) ||
           TapFirstOf({"RandomOffer", "X2Offer/Offer", "AutoTapOffer", "TriviaButton", "Donation/Claim",
                       "ReplyPrompt/Content"});
}

bool ScriptedPlayer::Buy() {
    if (TapFirstOf({"Card/Finish", "Card/Free"})) return true;
    const Control* cheapest = nullptr;
    double lowestPrice = INFINITY;
    for (const Control* card : ReachableBelow("Cards/Content")) {
        const std::string price = TextAt(card->path + "/Card/Buy/Text");
        // Of equal prices the first card stays. If no card qualifies, cheapest remains null and
        // Tap returns false.
        if (!card->enabled || price.empty() || ReadMoney(price) >= lowestPrice) continue;
        cheapest = card;
        lowestPrice = ReadMoney(price);
    }
    return Tap(cheapest);
}

// Other cards may be in another tab, further along the list, or under a tray that has been put away.
bool ScriptedPlayer::LookForCards() {
    for (const Control* tab : ReachableBelow("Rooms"))
        if (Shows(*tab, "Notification")) return Tap(tab);
    if (TextAt("SpeedToggle/Text") == "x10") return Tap(Reachable("SpeedToggle"));

    if (const Control* list = Reachable("List/Cards"); list && list->enabled) {
        // Turns alternate between the two directions, so both ends of the list get seen.
        _scrollsOn = !_scrollsOn;
        Drag(list->at, {list->rect.Size().x * (_scrollsOn ? -0.7f : 0.7f), 0});
        return true;
    }
    const auto handle = std::ranges::find(_look.controls, engine::ControlKind::Slider, &Control::kind);
    return _idle > 2 && !Reachable("List/Cards") && handle != _look.controls.end() && _random.Range(0, 3) == 0 &&
           Tap(&*handle);
}

// A finished room: the story chooser leads on, to the last customer who is not locked.
bool ScriptedPlayer::GoToNextCustomer() {
    constexpr double IdleSeconds = 40;
    constexpr double SecondsWithoutCards = 150;
    // Either 40 s with nothing to do, or 150 s without a card even if busy.
    if ((_idle < IdleSeconds && _withoutCards < SecondsWithoutCards) || !Tap(Reachable("StoryButton"))) return false;
    _idle = _withoutCards = 0;
    _driver.Step(1);
    for (const char* customer : {"StoryC3", "StoryC2", "StoryC1"}) {
        _look = _driver.Look();
        // Once Play has closed the chooser, the next customer cannot be tapped and the loop ends;
        // if it is still open, the one before is tried.
        if (!Tap(Reachable(customer))) break;
        _look = _driver.Look();
        Tap(Reachable("Play"));
        _driver.Step(1);
    }
    return true;
}

const ScriptedPlayer::Control* ScriptedPlayer::Reachable(std::string_view pathEnd) const {
    const auto& controls = _look.controls;
    // Searches from the back, so the last of several matches wins.
    const auto found = std::find_if(controls.rbegin(), controls.rend(),
                                    [&](const Control& control) { return PathEndsWith(control.path, pathEnd); });
    return found == controls.rend() ? nullptr : &*found;
}

std::vector<const ScriptedPlayer::Control*> ScriptedPlayer::ReachableBelow(std::string_view parentEnd) const {
    std::vector<const Control*> found;
    // Direct children only: the path is cut at its last slash before it is compared.
    for (const Control& control : _look.controls)
        if (PathEndsWith(std::string_view(control.path).substr(0, control.path.rfind('/')), parentEnd))
            found.push_back(&control);
    return found;
}

std::string ScriptedPlayer::TextAt(std::string_view pathEnd) const {
    for (const auto& label : _look.texts)
        if (PathEndsWith(label.path, pathEnd)) return label.text;
    return "";
}

bool ScriptedPlayer::Tap(const Control* control) {
    // Accepting null lets callers pass on a failed search and chain attempts with ||.
    if (!control || !control->enabled) return false;
    _driver.Tap(control->at);
    return true;
}

bool ScriptedPlayer::TapFirstOf(std::initializer_list<std::string_view> pathEnds) {
    // Stops at the first tap that succeeds; missing and disabled controls are passed over.
    return std::ranges::any_of(pathEnds, [this](std::string_view pathEnd) { return Tap(Reachable(pathEnd)); });
}

bool ScriptedPlayer::TapAnyBelow(std::string_view parentEnd) {
    const auto choices = ReachableBelow(parentEnd);
    // The pick may be disabled, in which case nothing is tapped in this call.
    return !choices.empty() && Tap(choices[_random.Range(0, static_cast<int>(choices.size()))]);
}

// It rests before it lets go, so that the list does not fly on.
void ScriptedPlayer::Drag(engine::Vec2 from, engine::Vec2 way) {
    _driver.Down(from);
    for (int i = 1; i <= 8; ++i) _driver.Move(from + way * (static_cast<float>(i) / 8));
    _driver.Step(0.2);
    _driver.Up(from + way);
}

std::string Describe(const engine::Look& look) {
    // Each entry begins with a line break, so the result can be appended to a message.
    std::string text;
    for (const auto& label : look.texts) text += "\n  text " + label.path + ": " + label.text;
    for (const auto& control : look.controls)
        text += "\n  " + std::string(control.enabled ? "control " : "disabled ") + control.path;
    return text;
}

}  // namespace player
