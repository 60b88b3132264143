#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/device/AnalyticsService.h"

namespace game {
class GameState;
}

// The words in which the game's events are written, so that each is one line.
namespace game::AnalyticsParameters {

using Parameter = std::optional<engine::AnalyticsParameter>;  // none is left out of the event

void Send(std::string_view event, std::initializer_list<Parameter> parameters);  // adds "play_time" at the end

Parameter Whole(const char* name, double value);
Parameter Real(const char* name, double value);
Parameter Word(const char* name, std::string_view value);
Parameter If(bool condition, const Parameter& parameter);

Parameter Task(int id);
Parameter Type(auto numberOrEnum) {
    return Whole("type", static_cast<int>(numberOrEnum));
}

// From the player's state as it is now.
const GameState& State();
Parameter Customer();
Parameter Progress();
Parameter Income();
Parameter Money();
Parameter Speed();

}  // namespace game::AnalyticsParameters
