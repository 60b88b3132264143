/*
 * Builds the parameters of analytics events and sends them. The small makers return optional
 * values, some read from the current game state, and Send drops the empty ones, so an event can be
 * written as one expression with conditional parts.
 */
#include "game/services/AnalyticsParameters.h"

#include "engine/base/MathUtils.h"
#include "engine/scene/World.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"

namespace game::AnalyticsParameters {

void Send(std::string_view event, std::initializer_list<Parameter> parameters) {
    engine::AnalyticsParameters list;
    // One more than was passed, for the play time that ends the list.
    list.reserve(parameters.size() + 1);
    for (const Parameter& parameter : parameters)
        if (parameter) list.push_back(*parameter);
    list.push_back({"play_time", State().TotalPlayedTime});
    engine::TheDevice().analytics.LogEvent(event, list);
}

Parameter Whole(const char* name, double value) {
    return engine::AnalyticsParameter{name, engine::MathUtils::TruncateToLong(value)};
}

Parameter Real(const char* name, double value) {
    return engine::AnalyticsParameter{name, value};
}

Parameter Word(const char* name, std::string_view value) {
    return engine::AnalyticsParameter{name, std::string(value)};
}

// The parameter is already built when the condition is tested, so building it must be possible
// even where the condition is false.
Parameter If(bool condition, const Parameter& parameter) {
    return condition ? parameter : std::nullopt;
}

Parameter Task(int id) {
    return Whole("task", id);
}

const GameState& State() {
    return Hub().GameState();
}

Parameter Customer() {
    return Word("customer", State().GetCustomer());
}

Parameter Progress() {
    return Whole("progress", State().GetMilestone());
}

Parameter Income() {
    return Real("income", State().TotalMoneyPerSecond());
}

Parameter Money() {
    return Real("money", State().GetMoney());
}

Parameter Speed() {
    return Whole("upgrade_speed", State().UpgradeSpeed);
}

}  // namespace game::AnalyticsParameters
