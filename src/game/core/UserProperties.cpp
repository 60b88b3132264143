#include "game/core/UserProperties.h"

#include "engine/base/MathUtils.h"

namespace game {

using engine::MathUtils::SaturatingAdd;

int UserProperties::IncreaseMissionLevel(std::string_view id) {
    return ++Mission(id).Level;
}

int UserProperties::IncreaseMissionProcessTimes(std::string_view id, int value) {
    MissionProperty& mission = Mission(id);
    const int count = mission.ProcessTimes = SaturatingAdd(mission.ProcessTimes, value);
    MissionUpdated.Raise(std::string(id));  // a copy, since a listener may add a record and move this one
    return count;
}

MissionProperty& UserProperties::Mission(std::string_view id) {
    const auto found = std::ranges::find(Missions, id, &MissionProperty::ID);
    return found != Missions.end() ? *found : Missions.emplace_back(MissionProperty{std::string(id)});
}

}  // namespace game
