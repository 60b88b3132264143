/*
 * Fills the chapter tables at start-up and replaces them while the game runs. Load reads the texts
 * for the current variant and starts the downloads, which FrameStep then polls. RemoteConfigUpdate
 * compares the configured variant and the switch for the first chapter with what is loaded, and
 * informs the room and the tutorial after a reload. The two fields that remember these choices
 * change only when a text was really loaded, so a failed change is tried again at the next update.
 */
#include "game/content/DatabaseManager.h"

#include <algorithm>

#include "engine/base/LoggingUtils.h"
#include "engine/device/Http.h"
#include "engine/device/Preferences.h"
#include "engine/device/System.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "game/content/ContentText.h"
#include "game/content/EpicDatabase.h"
#include "game/content/InterviewDatabase.h"
#include "game/content/LiveDatabase.h"
#include "game/content/MainDatabase.h"
#include "game/content/MissionDatabase.h"
#include "game/content/TriviaDatabase.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/room/RoomManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/tutorial/GameTutorialManager.h"

namespace game {
namespace {

using engine::TheDevice;
using MainDatabase::LoadVariantDatabase;

constexpr const char* SpecialVariant = "Special";
constexpr const char* SpecialPreference = "change_c1_data";

// The variant comes from a server and goes into a path.
bool IsPlainName(std::string_view text) {
    // Slashes and dots are refused, so the variant stays a single piece of a file name.
    return std::ranges::all_of(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

}  // namespace

const std::string& DatabaseManager::BaseURL() {
    return TheDevice().system.Info().contentUrl;
}

void DatabaseManager::Load() {
    // The requests go out before the texts are read, but their results are not looked at until
    // FrameStep, so a download lands on top of the tables filled here.
    for (const std::string& customer : m_customers) RequestEconomyText(customer);
    for (const std::string& customer : m_customers) LoadVariantDatabase(customer, _economyVariant);
    // Only the first customer is indispensable; the others may lack a text.
    if (!MainDatabase::ExistCustomer(m_customers.front()))
        throw engine::AssetError(ContentPath(MainDatabase::VariantFileName(m_customers.front(), _economyVariant)),
                                 "is missing");
    // The preference holds the switch from the last online configuration, so the choice applies
    // before a new one arrives. This must follow the loop above, which would otherwise overwrite
    // the special chapter.
    CheckChangeC1Data(TheDevice().preferences.GetInt(SpecialPreference) != 0);
    LiveDatabase::LoadDatabase();
}

void DatabaseManager::RequestEconomyText(const std::string& customer) {
    if (BaseURL().empty()) return;
    // BaseURL ends in a slash, so the version follows it directly.
    const std::string url = BaseURL() + TheDevice().system.Info().appVersion + "/" + customer + ".json";
    _downloads.push_back({customer, url, TheDevice().http.Get(url)});
}

// A downloaded chapter replaces the tables silently: the room sees it when it next loads.
void DatabaseManager::FrameStep() {
    // The predicate does the work as well as the test: a finished download is logged, used if it
    // has no error, and dropped by returning true, so it is handled once. One still running stays
    // for a later frame.
    std::erase_if(_downloads, [](const Download& download) {
        if (!download.request->done) return false;
        if (!download.request->error.empty()) {
            engine::LoggingUtils::LOGW(download.url + "->" + download.request->error);
            return true;
        }
        engine::LoggingUtils::LOGI(download.url + " is downloaded");
        MainDatabase::LoadDatabase(download.customer, download.request->body);
        return true;
    });
}

void DatabaseManager::RemoteConfigUpdate(bool isOnline) {
    GameConfigManager& config = Hub().GameConfigManager();
    const std::string variant =
        config.GetConfigValueString("config_database", "economyVariant", _economyVariant, isOnline);
    // Offline the switch keeps its present value, which makes CheckChangeC1Data below do nothing.
    bool special = _isChangeC1Data;
    if (isOnline) {
        special = config.GetConfigValueBool("config_change_c1_data", "economyVariant", false, false);
        TheDevice().preferences.SetInt(SpecialPreference, special ? 1 : 0);
    }
    // Must come before CheckEconomyVariant, which overwrites _economyVariant, because the report
    // takes the old and the new name.
    Hub().GameAnalyticsManager().UpdateEconomyVariant(_economyVariant, variant);

    // Both results are stored first, since joining the calls with || would skip the second after a
    // success. The variant goes first: when the switch turns off, the first chapter is then read
    // from the new variant.
    const bool variantChanged = CheckEconomyVariant(variant);
    const bool firstChapterChanged = CheckChangeC1Data(special);
    if (!variantChanged && !firstChapterChanged) return;
    Hub().RoomManager().UpdateDatabaseEconomy();
    Hub().GameTutorialManager().ResetStories();
}

bool DatabaseManager::CheckEconomyVariant(const std::string& economyVariant) {
    if (economyVariant == _economyVariant || !IsPlainName(economyVariant)) return false;
    bool reloaded = false;
    // The |= does not short-circuit, so each customer is tried. One success is enough to adopt the
    // name, even if other customers have no text for this variant.
    for (const std::string& customer : m_customers) reloaded |= LoadVariantDatabase(customer, economyVariant);
    if (reloaded) _economyVariant = economyVariant;
    return reloaded;
}

bool DatabaseManager::CheckChangeC1Data(bool isChangeC1Data) {
    if (isChangeC1Data == _isChangeC1Data) return false;
    const std::string& first = m_customers.front();
    // Turning the switch off can need the built-in variant: if the current one was adopted because
    // just C2 has a text for it, the first customer has none there.
    const bool reloaded =
        isChangeC1Data ? LoadVariantDatabase(first, SpecialVariant)
                       : LoadVariantDatabase(first, _economyVariant) || LoadVariantDatabase(first, BuiltInVariant);
    if (!reloaded) return false;
    _isChangeC1Data = isChangeC1Data;
    RoomManager::SetMilestonePause(isChangeC1Data ? 0 : 1);
    return true;
}

// Freshly loaded epics start at level 0, so the player's levels are copied in from GameState,
// which must hold them by now.
void DatabaseManager::LoadEpic() {
    for (const EpicRef& epic : EpicDatabase::LoadDatabase())
        epic->GetInfo().SetLevel(Hub().GameState().GetEpicLevel(epic->GetInfo().ID()));
}

void DatabaseManager::LoadMission() {
    MissionDatabase::LoadDatabase();
}

void DatabaseManager::LoadInterview() {
    InterviewDatabase::LoadDatabase();
}

void DatabaseManager::LoadTrivia(std::string_view type) {
    TriviaDatabase::LoadDatabase(type, Hub().GameState().IDAskedTrivias);
}

}  // namespace game
