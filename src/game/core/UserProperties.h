/*
 * Keeps plain counters next to a list of mission records found by id. The mission methods all end
 * in Mission, which adds a record with zeros when the id is new, so callers need not create one.
 * The named methods bind a mission id to what it counts. IncreaseMissionProcessTimes alone raises
 * MissionUpdated; level changes and resets are silent, so a listener must not expect to hear of
 * them.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"

namespace game {

struct MissionProperty {
    std::string ID;
    int Level = 0;
    int ProcessTimes = 0;
};

// The analytics counters and the progress of the missions. Both outlast a reset.
struct UserProperties {
    // Each creates a missing record, and answers the value as it is afterwards.
    int GetMissionLevel(std::string_view id) { return Mission(id).Level; }
    // Not const: asking for an unknown id adds a record, which may move the others in memory.
    int GetMissionProcessTimes(std::string_view id) { return Mission(id).ProcessTimes; }
    int IncreaseMissionLevel(std::string_view id);
    int IncreaseMissionProcessTimes(std::string_view id, int value);  // raises MissionUpdated
    int ResetMissionProcessTimes(std::string_view id, int value) { return Mission(id).ProcessTimes = value; }
    int GetStoryMissionLevel() { return GetMissionLevel("M7"); }

    // The ids are stored in the save, so a changed id here would start again from a new record and
    // leave the old one unused. Each pairs with the reset below that carries the same id.
    void IncreaseUpgradeTimes(int value) { IncreaseMissionProcessTimes("M1", value); }
    void IncreaseOfflineEarningTimes(int value) { IncreaseMissionProcessTimes("M2", value); }
    void IncreaseTaskCompleteTimes(int value) { IncreaseMissionProcessTimes("M3", value); }
    void IncreaseReceiveDonateTimes(int value) { IncreaseMissionProcessTimes("M4", value); }
    void IncreaseReceiveInstantMoneyTimes(int value) { IncreaseMissionProcessTimes("M5", value); }
    void IncreaseReceiveAdsCampaignTimes(int value) { IncreaseMissionProcessTimes("M6", value); }
    void IncreaseCompleteStoryTimes(int value) { IncreaseMissionProcessTimes("M7", value); }
    void IncreaseTapMoneyTimes(int value) { IncreaseMissionProcessTimes("M8", value); }
    void IncreaseCorrectCommentTimes(int value) { IncreaseMissionProcessTimes("M9", value); }
    void IncreaseCorrectTriviaTimes(int value) { IncreaseMissionProcessTimes("M10", value); }

    void ResetUpgradeTimes() { ResetMissionProcessTimes("M1", 0); }
    void ResetOfflineEarningTimes() { ResetMissionProcessTimes("M2", 0); }
    void ResetTaskCompleteTimes() { ResetMissionProcessTimes("M3", 0); }
    void ResetReceiveDonateTimes() { ResetMissionProcessTimes("M4", 0); }
    void ResetReceiveInstantMoneyTimes() { ResetMissionProcessTimes("M5", 0); }
    void ResetReceiveAdsCampaignTimes() { ResetMissionProcessTimes("M6", 0); }
    void ResetCompleteStoryTimes() { ResetMissionProcessTimes("M7", 0); }
    void ResetTapMoneyTimes() { ResetMissionProcessTimes("M8", 0); }
    void ResetCorrectCommentTimes() { ResetMissionProcessTimes("M9", 0); }
    void ResetCorrectTriviaTimes() { ResetMissionProcessTimes("M10", 0); }

    int FullAdsShown = 0;
    int RWInstantIncomeShown = 0;
    int RWDoubleMoneyShown = 0;
    int RWDonateShown = 0;
    int PreAttShown = 0;
    int AttApproved = 0;
    int CustomerComplete = 0;
    int TaskMin = 0;
    int TaskMax = 0;
    std::vector<MissionProperty> Missions;

    // Raised after the new count is stored, so a listener can read it back through
    // GetMissionProcessTimes.
    engine::Event<const std::string&> MissionUpdated;  // the mission's id

private:
    // The reference holds only until another record is added.
    MissionProperty& Mission(std::string_view id);
};

}  // namespace game
