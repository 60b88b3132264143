/*
 * Changes the saved counters and reports them to the listeners as pairs of name and text. Count
 * adds one and passes the sum to Publish, which stores it, finds its name in the table and raises
 * the event. PublishUserProperties sends everything again from the stored values.
 */
#include <fmt/core.h>

#include <array>

#include "engine/base/MathUtils.h"
#include "game/core/GameState.h"

namespace game {
namespace {

struct NamedCounter {
    int UserProperties::*counter;
    const char* name;
};

// In the order of their first report.
constexpr std::array<NamedCounter, 7> Counters{{
    {&UserProperties::FullAdsShown, "full_ads_shown"},
    {&UserProperties::RWInstantIncomeShown, "rw_instant_income_shown"},
    {&UserProperties::RWDoubleMoneyShown, "rw_double_money_shown"},
    {&UserProperties::RWDonateShown, "rw_donate_shown"},
    {&UserProperties::AttApproved, "att_approved"},
    {&UserProperties::PreAttShown, "pre_att_shown"},
    {&UserProperties::CustomerComplete, "customer_completed"},
}};

}  // namespace

void GameState::Count(Counter counter) {
    // Saturating, so a counter at the int limit stays there instead of overflowing.
    Publish(counter, engine::MathUtils::SaturatingAdd(userProperties.*counter, 1));
}

void GameState::Publish(Counter counter, int value) {
    userProperties.*counter = value;
    // Any counter passed here needs its row in the table, as the name is read straight from the
    // entry found. The value is already stored, so listeners can read it.
    UserPropertiesUpdate.Raise(std::ranges::find(Counters, counter, &NamedCounter::counter)->name,
                               std::to_string(value));
}

void GameState::UpdateMilestoneUserProperties() {
    UserPropertiesUpdate.Raise("milestone", std::to_string(GetMilestone()));
}

void GameState::UpdateTaskAvailable(int taskMin, int taskMax) {
    userProperties.TaskMin = taskMin;
    userProperties.TaskMax = taskMax;
    UserPropertiesUpdate.Raise("taskmin", std::to_string(taskMin));
    UserPropertiesUpdate.Raise("taskmax", std::to_string(taskMax));
}

void GameState::UpdatePlayTime() {
    UserPropertiesUpdate.Raise("property_play_time", fmt::format("{}", TotalPlayedTime));
}

void GameState::PublishUserProperties() {
    // Stores each value over itself, just to have it reported.
    for (const NamedCounter& named : Counters) Publish(named.counter, userProperties.*named.counter);
    UpdateMilestoneUserProperties();
    UpdateTaskAvailable(userProperties.TaskMin, userProperties.TaskMax);
    UpdatePlayTime();
}

}  // namespace game
