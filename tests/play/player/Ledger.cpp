#include "play/player/Ledger.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/device/Clock.h"
#include "engine/scene/World.h"
#include "game/content/MissionDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/room/InputHandler.h"
#include "game/services/GameAdsManager.h"
#include "game/ui/ConfirmPopupMenu.h"
#include "game/ui/MenuManager.h"

namespace player {
namespace {

struct Reward {
    std::string_view offeredAt;
    std::string_view claimedAt;
    std::string_view amount = {};  // the claim's parameter that states it
    bool afterVideo = false;       // the claim is reported before its video
};

// By analytics event; those in brackets are the ledger's own.
constexpr Reward Rewards[] = {
    {"click_money", "click_money", "money"},
    {"(room tap)", "(room tap)"},
    {"(gems spent)", "softcurrency_buy"},
    {"offer_rw_random_show", "offer_rw_random_claim", "result"},
    {"donate_show", "donate_claim", "money"},
    {"(return)", "offline_earning", "income"},
    {"(return)", "offline_earnings_ads", {}, true},
    {"(break)", "(break's reward)"},
    {"conference_tap", "conference_claim_total", {}, true},
    {"photoshoot_tap", "photoshoot_claim_total", {}, true},
    {"reply_to_chat_tap", "reply_to_chat_claim"},
    {"reply_to_chat_tap", "reply_to_chat_claim_ads"},
    {"trivia_answer", "trivia_claim"},
    {"trivia_answer", "trivia_claim_ads", {}, true},
};
constexpr Reward Boosts[] = {
    {"offer_rw_x2_show", "offer_rw_x2_claim"},
    {"offer_rw_autoTap_show", "offer_rw_autoTap_claim"},
};
constexpr std::pair<std::string_view, std::string_view> MissionEvents[] = {
    {"M3", "task_done"},         {"M4", "donate_claim"}, {"M5", "offer_rw_random_click"},
    {"M6", "offer_rw_x2_click"}, {"M8", "click_money"},  {"M9", "reply_to_chat_correct"},
    {"M10", "trivia_correct"},
};

// Any other offer replaces the one of its kind before it.
bool AddsUp(std::string_view offer) {
    return offer == "click_money" || offer == "(room tap)" || offer == "(return)";
}

template <class T>
T Parameter(const engine::AnalyticsParameters& parameters, std::string_view name) {
    const auto found = std::ranges::find(parameters, name, &engine::AnalyticsParameter::name);
    return found == parameters.end() ? T() : std::get<T>(found->value);
}

game::GameState& State() {
    return game::Hub().GameState();
}

}  // namespace

void Ledger::Open() {
    _isOpen = true;
    _totals = Count();
    _earned = State().TotalMoneyEarned;
    _secondsOwed = 1;
    State().MoneyAdded.Add(*this, &Ledger::RecordCredit);
    State().userProperties.MissionUpdated.Add(*this, [this](const std::string& id) { ++_counted[id]; });
    engine::FindComponent<game::InputHandler>()->onClick.Add(*this, [this] { Record("(room tap)"); });
    Record("(return)");
}

void Ledger::Paused() {
    _pausedAt = engine::TheDevice().clock.RealSeconds();
}

void Ledger::Resumed() {
    _secondsOwed -= engine::TheDevice().clock.RealSeconds() - _pausedAt;
    Record("(return)");
}

void Ledger::Record(std::string_view event, const engine::AnalyticsParameters& parameters) {
    ++_counted[std::string(event)];
    if (const auto* reward = std::ranges::find(Rewards, event, &Reward::offeredAt); reward != std::end(Rewards)) {
        int& open = _offers[std::string(event)];
        open = AddsUp(event) ? open + 1 : 1;
    }
    if (const auto* reward = std::ranges::find(Rewards, event, &Reward::claimedAt); reward != std::end(Rewards)) {
        // Without ads the video's reward comes at once.
        const bool afterVideo =
            reward->afterVideo && game::GameManager::Exists() && !game::Hub().GameAdsManager().IsNoAds();
        _claims.push_back({std::string(reward->offeredAt), Parameter<double>(parameters, reward->amount), afterVideo});
        if (afterVideo) _video = reward->offeredAt;
    }
    for (const Reward& boost : Boosts) {
        if (event == boost.offeredAt) _offers[std::string(event)] = 1;
        if (event == boost.claimedAt) UseUp(std::string(boost.offeredAt));
    }
    if (event == "mission_claim") RecordMissionClaim(Parameter<std::string>(parameters, "id"));
}

void Ledger::RecordCredit() {
    const double amount = State().TotalMoneyEarned - std::exchange(_earned, State().TotalMoneyEarned);
    constexpr double Digits = 4e-16;  // about two steps of a double
    const double perSecond = State().TotalMoneyPerSecond();
    if (amount > 0) _credits.push_back({amount, amount / perSecond, Digits * _earned / perSecond});
}

// The event comes before the payment, so the mission still stands at the level that is claimed.
void Ledger::RecordMissionClaim(const std::string& id) {
    const game::MissionRef mission = game::MissionDatabase::Get(id);
    game::UserProperties& progress = State().userProperties;
    const int level = progress.GetMissionLevel(id);
    if (level < mission->GetInfo().MaxLevel() && progress.GetMissionProcessTimes(id) >= mission->GetCostDatabase(level))
        _gemsDue += static_cast<int>(mission->GetIncomeDatabase(level));
}

void Ledger::AfterFrame() {
    if (!game::GameManager::Exists()) return;
    if (!_isOpen) return Open();
    const Totals now = Count();
    _secondsOwed += engine::Time().unscaledDelta;
    RecordUnreported(now);
    AuditMoney();
    AuditMissions(now);
    if (now.gems - _totals.gems > _gemsDue) _journal->Fail("gems were paid that no mission had earned");

    _totals = now;
    _credits.clear();
    _claims.clear();
    _counted.clear();
    _gemsDue = 0;
}

void Ledger::RecordUnreported(const Totals& now) {
    // Two fingers can buy a package twice in one frame, each time for its gems.
    if (now.gems < _totals.gems + _gemsDue) {
        Record("(gems spent)");
        _offers["(gems spent)"] = std::max(_counted["softcurrency_buy"], 1);
    }
    if (now.breaks > _totals.breaks) Record("(break)");
    if (game::Hub().MenuManager().postFSPopup->IsMovingOff() && _offers["(break)"] > 0) Record("(break's reward)");
}

void Ledger::AuditMoney() {
    for (const Claim& claim : _claims)
        if (claim.amount > 0 && TakeCredit(claim.amount)) UseUp(claim.offer);
    // A reward that is paid with its claim goes first: it may be worth a whole second of income, as idle income is.
    for (const Claim& claim : _claims)
        if (claim.amount <= 0 && !claim.afterVideo) TakeUnstatedCredit(claim.offer, true);

    // Idle income comes once in a frame at most, in whole seconds. Where a reward could be taken for it, the smaller
    // is taken, which leaves the more seconds owed.
    auto idle = _credits.end();
    for (auto credit = _credits.begin(); credit != _credits.end(); ++credit)
        if (IsIdleIncome(*credit) && (idle == _credits.end() || credit->amount < idle->amount)) idle = credit;
    if (idle != _credits.end()) {
        _secondsOwed -= IdleSeconds(*idle);
        _credits.erase(idle);
    }
    if (!_video.empty()) TakeUnstatedCredit(_video, false);
    for (const Credit& credit : _credits)
        _journal->Fail(fmt::format("{:.1f} s of income were paid for no open offer ({:.2f} s of idle income owed)",
                                   credit.secondsOfIncome, _secondsOwed));
}

// The whole seconds owed that the credit can be, or 0. Read from a running total with few digits left for the income,
// one second may look like nearly two: then the fewest seconds that fit are taken.
double Ledger::IdleSeconds(const Credit& credit) const {
    const double most = std::floor(_secondsOwed);
    if (most < 1) return 0;
    const double seconds = std::clamp(std::round(credit.secondsOfIncome), 1.0, most);
    return std::abs(credit.secondsOfIncome - seconds) < 0.01 + credit.uncertainSeconds ? seconds : 0;
}

bool Ledger::IsIdleIncome(const Credit& credit) const {
    return IdleSeconds(credit) > 0;
}

// The claim's credit is the one that idle income cannot explain, if there is one, or else the largest.
void Ledger::TakeUnstatedCredit(const std::string& offer, bool preferUnlikeIdle) {
    if (_credits.empty() || _offers[offer] <= 0) return;
    auto credit = std::prev(_credits.end());
    if (preferUnlikeIdle) {
        credit = std::ranges::max_element(_credits, std::less<>(), &Credit::amount);
        if (const auto unlike =
                std::ranges::find_if(_credits, [this](const Credit& one) { return !IsIdleIncome(one); });
            unlike != _credits.end())
            credit = unlike;
    }
    _credits.erase(credit);
    UseUp(offer);
}

// The nearest credit: where the running total keeps few digits, the rounding may be wider than a tap or a second of
// idle income, and the first one in reach would leave the other unexplained.
bool Ledger::TakeCredit(double amount) {
    const double rounding = std::max(amount * 1e-6, _earned * 1e-15);
    const auto distance = [amount](const Credit& one) { return std::abs(one.amount - amount); };
    const auto credit = std::ranges::min_element(_credits, std::less<>(), distance);
    if (credit == _credits.end() || distance(*credit) > rounding) return false;
    _credits.erase(credit);
    return true;
}

void Ledger::UseUp(const std::string& offer) {
    if (_offers[offer]-- <= 0) _journal->Fail("paid twice for one " + offer);
}

void Ledger::AuditMissions(const Totals& now) {
    const auto limit = [this](std::string_view mission, int achieved) {
        if (const auto steps = _counted.find(mission); steps != _counted.end() && steps->second > achieved)
            _journal->Fail(fmt::format("mission {} counted {} for {} achieved", mission, steps->second, achieved));
    };
    for (const auto& [mission, event] : MissionEvents)
        if (_counted.contains(mission)) limit(mission, _counted[std::string(event)]);
    limit("M1", now.levels - _totals.levels);
    limit("M3", now.tasks - _totals.tasks);
    limit("M7", now.reveals - _totals.reveals);
}

Ledger::Totals Ledger::Count() {
    const game::GameState& state = State();
    Totals totals{.breaks = state.userProperties.FullAdsShown, .gems = state.Procession.Gem};
    for (const game::TaskProperty& task : state.Tasks) {
        totals.levels += std::max(task.Level - 1, 0);
        totals.tasks += task.Deco != game::TaskProperty::NoOption;
    }
    totals.reveals = static_cast<int>(std::ranges::count(state.Users, true, &game::UserProperty::RevealViewed));
    return totals;
}

}  // namespace player
