/*
 * Plays one seeded game with two players on the same phone until the customers are done or the
 * journal records a fault. The constructor draws the plan first, because the phone's options and
 * the random player depend on it. Play then repeats a scripted act, a check of progress and
 * perhaps an interruption, which throws the scripted player away so that the next act builds
 * another. Plan, configurations and interruptions draw from one generator, so adding, dropping or
 * moving a draw gives later ones other values for the same seed.
 */
#include "play/player/Soak.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "game/content/DatabaseManager.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/services/GameAdsManager.h"

namespace player {
namespace {

constexpr int MostActsWithoutProgress = 1500;  // about ten minutes
constexpr double LongBreakSeconds = 5 * 3600;

// Range leaves out its upper end, so the index stays inside a list that is not empty. A repeated
// value weighs more: {0, 0, 0, 1, 2} gives 0 in three draws of five.
template <class T>
T OneOf(engine::Random& random, std::initializer_list<T> values) {
    return values.begin()[random.Range(0, static_cast<int>(values.size()))];
}

// Changes with every step towards the end of the game.
std::string Progress() {
    if (!game::GameManager::Exists()) return "loading";
    const game::GameState& state = game::Hub().GameState();
    int steps = 0;
    for (const game::TaskProperty& task : state.Tasks) steps += task.Level + task.Complete;
    for (const game::UserProperty& user : state.Users) steps += user.RevealViewed;
    return fmt::format("{} milestone {}, step {}", state.Customer, state.GetMilestone(), steps);
}

}  // namespace

// Initialization follows the order of the members in the class, not this list, so _seed and
// _random must stay declared above _plan, and _plan and _journal above _phone.
Soak::Soak(std::uint64_t seed, bool printsJournal, bool storms)
    : _seed(seed),
      _random(seed),
      _plan(DrawPlan()),
      _journal(printsJournal),
      _phone(PhoneOptions(), _journal),
      _randomPlayer(_phone, _journal, ~seed, _plan.mischief) {
    if (storms) _storms.emplace(seed * 2654435761u + 97);
    if (!_plan.getsReports) return;
    AddVariant();
    _phone.ServeConfig(DrawConfig());
}

Soak::Plan Soak::DrawPlan() {
    // A braced list is evaluated from left to right, which fixes the order of the draws.
    // actsOfMischief takes two: with a cap of 300 drawn first, it falls between 0 and 299.
    return {.mischief = {OneOf(_random, {0, 3, 10, 40}), OneOf(_random, {0, 0, 0, 1, 2}), Chance(40)},
            .habits = {Chance(50), Chance(50), _seed},
            .actsOfMischief = _random.Range(0, OneOf(_random, {300, 1500, 4000, 10'000})),
            .burstsInHundred = OneOf(_random, {10, 25, 60}),
            .patience = OneOf(_random, {0.5f, 0.5f, 3.0f, 8.0f}),
            .getsReports = Chance(50),
            .keepsAds = Chance(35),
            .tall = Chance(25)};
}

drive::Options Soak::PhoneOptions() {
    drive::Options options;
    options.seed = _seed;
    if (_plan.tall) options.size = {540, 1260};
    return options;
}

// The same chapters under another name: a change to it reloads every table.
void Soak::AddVariant() {
    for (const char* customer : {"C1", "C2", "C3"})
        if (const auto text = Driver().Device().assets.Read(fmt::format("texts/{}_B.json", customer)))
            _phone.WriteFile(fmt::format("{}_A.json", customer), *text);
}

std::string Soak::DrawConfig() {
    constexpr std::array Settings{
        R"("config_database": {"economyVariant": "A"})",
        R"("config_change_c1_data": {"economyVariant": true})",
        R"("config_minigames": {"enable": false, "countdown": 20, "disappear_countdown": 30})",
        R"("config_trivia": {"enable": true, "right": 10, "wrong": 1, "type": "B", "countdown": 15})",
        R"("config_enable_countdown_hide_popup": true, "config_new_task_popup_show_time": 2)",
        R"("config_ads": {"isPrePopup": true, "isCountdown": 20})",
        R"("config_enable_new_tutorial": false)",
        R"("config_game_event": {"enable": true, "character": "C1,C2,C3"})",
    };
    std::string config = R"({"config_pn": [])";
    for (const char* setting : Settings)
        if (Chance(35)) config.append(", ").append(setting);
    _journal.Note("the server has " + config + "}");
    return config + "}";
}

bool Soak::Play() {
    const auto began = std::chrono::steady_clock::now();
    for (int acts = 0; !_journal.HasFailed() && !IsFinished(); ++acts) {
        const int changes = _phone.Watch().Changes();
        ScriptedAct();
        CheckProgress();
        const bool flowMovedOn = _phone.Watch().Changes() != changes;
        // Below the limit, an act that moved the flow on draws against burstsInHundred and a quiet
        // one against 1. From the limit on no draw is made.
        if (acts < _plan.actsOfMischief && Chance(flowMovedOn ? _plan.burstsInHundred : 1)) Interrupt();
        // The counter passes this value once; with a limit of 0 the random player leaves after the
        // first act, without a burst.
        if (acts == _plan.actsOfMischief) LeaveForGood();
    }
    _seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return !_journal.HasFailed();
}

void Soak::Interrupt() {
    ++_bursts;
    if (_storms && _storms->Range(0, 100) < 30) Storm();
    if (_plan.getsReports && Chance(10)) AnswerWithConfig();
    // Both flags are set anew at each burst, so a failing network lasts until a later burst or
    // until CheckProgress clears it.
    Driver().Device().ads.failLoads = _plan.keepsAds && Chance(10);
    Driver().Device().ads.failDisplays = _plan.keepsAds && Chance(15);
    // ScriptedAct builds the next one with a seed that includes _bursts, so its choices do not
    // start over from the same stream.
    _scripted.reset();
    // Kills are rare among the gestures, and a cut scene, tutorial, ad or minigame is soon over.
    if (_plan.mischief.killsInThousand > 0 && _phone.Watch().Moment() != "elsewhere" && Chance(20))
        _randomPlayer.Kill();
    _randomPlayer.Burst(_random.Range(1, Chance(10) ? 40 : 8));
}

void Soak::AnswerWithConfig() {
    _journal.Note("the server answers");
    ++_reports;
    _phone.Report();
    _phone.ServeConfig(DrawConfig());
}

// Right as a flow moves on: a report, two fingers in one frame and perhaps a kill a few frames later, which is where
// two flows cross.
void Soak::Storm() {
    ++_stormCount;
    _journal.Note("a storm");
    if (_plan.getsReports && _storms->Range(0, 2) == 0) AnswerWithConfig();
    _randomPlayer.TwoFingers();
    // One storm in three goes on to a kill, after 0 to 5 frames.
    if (_storms->Range(0, 3) > 0) return;
    for (int frames = _storms->Range(0, 6); frames > 0; --frames) Driver().Frame();
    _randomPlayer.Kill();
}

void Soak::ScriptedAct() {
    if (!_scripted)
        _scripted.emplace(Driver(), Habits{_plan.habits.takesOffers, _plan.habits.doublesRewards, _seed + _bursts});
    if (_plan.keepsAds && game::GameManager::Exists()) game::Hub().GameAdsManager().SetIsNoAds(false);
    _scripted->Act();
    // A break needs both a long enough wait and a count of 3, 23, 43 and so on, so one stall does
    // not take a break at each act.
    if (_scripted->SecondsWaitingForMoney() < _plan.patience || _actsWithoutProgress % 20 != 3) return;
    _journal.Note("takes a long break");
    Driver().Away(LongBreakSeconds);
}

// Until then a finished customer that the random player went back to may hold no progress for a long time.
void Soak::LeaveForGood() {
    _journal.Note("the random player leaves for good");
    _isAlone = true;
    _actsWithoutProgress = 0;
}

void Soak::CheckProgress() {
    const std::string now = Progress();
    // exchange stores the new text and returns the old one, so a single call both compares and
    // remembers. The first call finds an empty text and sets the count to 0.
    _actsWithoutProgress = std::exchange(_progress, now) == now ? _actsWithoutProgress + 1 : 0;
    // No task that needs a video can be finished while the ad network is down.
    if (_actsWithoutProgress == 100) Driver().Device().ads.failLoads = Driver().Device().ads.failDisplays = false;
    if (_isAlone && _actsWithoutProgress > MostActsWithoutProgress) _journal.Fail("a dead end");
}

// A customer that the database does not know counts as done, so it cannot keep the game from
// finishing.
bool Soak::IsFinished() const {
    const auto isDone = [](const std::string& customer) {
        return !game::MainDatabase::ExistCustomer(customer) || game::Hub().GameState().RevealViewed(customer);
    };
    return _phone.Watch().IsAtRest() && std::ranges::all_of(game::Hub().DatabaseManager().GetCustomers(), isDone);
}

std::string Soak::Report() const {
    const std::string storms = _storms ? fmt::format(", {} storms", _stormCount) : "";
    const std::string line = fmt::format("seed {}: {} in {:.1f} s ({}; {} bursts{}, {} runs, {} reports; {})", _seed,
                                         _journal.HasFailed() ? _journal.Fault() : "finished", _seconds, _progress,
                                         _bursts, storms, _phone.Runs(), _reports, _randomPlayer.Done().Describe());
    return _journal.HasFailed() ? line + _journal.LastLines() + Describe(Driver().Look()) : line;
}

}  // namespace player
