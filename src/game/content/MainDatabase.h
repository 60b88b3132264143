#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/Chapter.h"

// The loaded chapters. Every lookup may be asked about any customer: an absent chapter answers null or nothing.
// A list that is answered by reference lasts until its chapter is reloaded; the rows last as long as they are held.
namespace game::MainDatabase {

// Both answer whether they replaced the chapter; a text that cannot be played leaves it as it was.
bool LoadDatabase(const std::string& customer, std::string_view data);
bool LoadVariantDatabase(const std::string& customer, std::string_view variant);   // data folder first, then the app's
std::string VariantFileName(std::string_view customer, std::string_view variant);  // "C1_B.json"
void Cleanup(std::string_view customer);
bool ExistCustomer(std::string_view customer);

InfosetRef GetInfo(std::string_view customer);
InfosetRef GetFirstCustomerInfo();

int NumberTask(std::string_view customer);
const std::vector<DatasetRef>& Get(std::string_view customer);
DatasetRef Get(std::string_view customer, int id);
std::vector<DatasetRef> Get(std::string_view customer, std::string_view catalogue);
std::shared_ptr<InfoDatabase> GetIDByCollect(std::string_view customer, std::string_view collect);
std::string GetNameByCollect(std::string_view customer, std::string_view collect);
std::string GetNameByMap(std::string_view customer, std::string_view map);
int GetIDByMap(std::string_view customer, std::string_view map);  // -1 for none
std::shared_ptr<const DataDependency> GetDependencyByCollect(std::string_view customer, int id);
std::vector<DatasetRef> GetDataByMilestone(std::string_view customer, int milestoneID);
std::vector<DatasetRef> GetDataUnlockedByMilestone(std::string_view customer, int milestoneID,
                                                   std::string_view catalogue);

const std::vector<StoryRef>& GetStories(std::string_view customer);
StoryRef GetStory(std::string_view customer, std::string_view id);

MilestonesetRef GetMilestoneInfo(std::string_view customer, int milestoneID);  // the last row when none has that id

// The next photo-shoot set that the milestone has reached (`force`: any). `active` takes it; the sets come in rounds.
MinigamesetRef GetMinigameByMilestone(std::string_view customer, int milestoneID, bool active, bool force);
MinigamesetRef GetMinigameByMilestone(const std::vector<MinigamesetRef>& list, int milestoneID, bool active,
                                      bool force);
bool MinigameAvailable(const std::vector<MinigamesetRef>& list, int milestoneID, bool force);
void ResetMinigameStatus(const std::vector<MinigamesetRef>& list);

}  // namespace game::MainDatabase
