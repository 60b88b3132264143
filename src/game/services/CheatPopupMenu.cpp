/*
 * Carries out the commands of a debugging popup by changing money, gems, settings and the current
 * chapter through the managers that Hub() gives. Refusals and download results go to one on-screen
 * log, which starts afresh with three stored preferences when the popup is activated. The content
 * download runs as one coroutine per chapter, so its log lines come as the requests end and not in
 * the order of the chapters.
 */
#include "game/services/CheatPopupMenu.h"

#include <algorithm>
#include <limits>

#include "engine/base/Strings.h"
#include "engine/device/Http.h"
#include "engine/device/Preferences.h"
#include "engine/device/Storage.h"
#include "engine/device/System.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/content/Chapter.h"
#include "game/content/DatabaseManager.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/room/RoomManager.h"
#include "game/services/GameAdsManager.h"
#include "game/ui/MenuManager.h"

namespace game {
namespace {

// As the device's language writes it.
std::optional<double> ParseAmount(std::string text) {
    // Group separators must go before the decimal mark becomes a point. With "." for groups and
    // "," for decimals, "1.234,5" turns into "1234,5" and then "1234.5"; the other way round, the
    // new point would be removed as a separator and leave 12345.
    const engine::NumberCulture& culture = engine::TheDevice().system.Info().culture;
    if (!culture.groupSeparator.empty()) text = engine::ReplaceAll(text, culture.groupSeparator, "");
    return engine::ParseNumber(engine::ReplaceAll(text, culture.decimalMark, "."));
}

// A path of plain names, which cannot lead out of the content location or add a query to it.
bool IsPlainFolder(std::string_view folder) {
    constexpr std::string_view Allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.";
    // Each name between slashes must pass: "test/v1.2" does, while "../x" fails on its leading dot
    // and "a?b" on the question mark.
    return std::ranges::all_of(engine::Split(folder, '/'), [&](const std::string& name) {
        return !name.empty() && name.front() != '.' && name.find_first_not_of(Allowed) == std::string::npos;
    });
}

void ShowSetting(const engine::Object& button, const std::string& name, bool isOn) {
    // A button with no text below it stays as it is; the caller has changed the setting by then in
    // either case.
    if (auto* label = button.GetBelow<engine::Text>()) label->SetText(name + " : " + (isOn ? "ON" : "OFF"));
}

}  // namespace

void CheatPopupMenu::Activated() {
    PopupMenu::Activated();
    std::string log;
    for (const char* key : {"first_version", "ab_id", "ab_name"})
        log += engine::TheDevice().preferences.GetString(key) + "\n";
    m_log->SetText(log);
}

void CheatPopupMenu::AddMoney(const engine::InputField& input) {
    const std::string& text = input.GetText();
    // A capital C at the start marks a chapter id and not an amount, so "C4" switches and "250"
    // pays. The popup moves away only after a successful switch; a failed one leaves it in place
    // with the reason in its log. Text that is neither changes nothing.
    if (text.starts_with("C")) {
        if (SwitchCustomer(text)) MoveOffscreen();
    } else if (const auto amount = ParseAmount(text)) {
        Hub().GameState().AddMoney(*amount, true);
    }
}

bool CheatPopupMenu::SwitchCustomer(const std::string& customer) {
    // Checked before the menus are touched, so an unknown id leaves the game as it was.
    if (!MainDatabase::ExistCustomer(customer)) {
        Log(customer + "->no such chapter");
        return false;
    }
    Hub().MenuManager().DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, false, false, true);
    Hub().MenuManager().DisplayStoryMenu(false);
    Hub().RoomManager().StoryChanged(customer);
    return true;
}

void CheatPopupMenu::AddMaxMoney() {
    Hub().GameState().AddMoney(std::numeric_limits<double>::max(), true);
}

void CheatPopupMenu::ResetMoney() {
    GameState& state = Hub().GameState();
    // Goes through AddMoney like the other money commands: a balance of 500 is reset by adding
    // -500.
    state.AddMoney(-state.GetMoney(), true);
}

void CheatPopupMenu::AddGem(const std::string& text) {
    // Text that does not parse as a whole number adds nothing.
    if (const auto gems = engine::ParseInt(text)) Hub().MenuManager().AddGem(*gems);
}

void CheatPopupMenu::ClearPreferences() {
    engine::TheDevice().preferences.DeleteAll();
}

void CheatPopupMenu::Reset() {
    Hub().GameReset();
}

void CheatPopupMenu::ShowMediationDebugger() {
    Hub().GameAdsManager().ShowMediationDebugger();
}

void CheatPopupMenu::ShowMinigames() {
    if (Hub().GameMiniManager().ForceShow()) Hub().MenuManager().ShowNewMail();
}

void CheatPopupMenu::SwitchDependency(engine::Object& button) {
    GameState& state = Hub().GameState();
    state.TaskDependency = !state.TaskDependency;
    ShowSetting(button, "Task Dependency", state.TaskDependency);
}

void CheatPopupMenu::SwitchStoryDependency(engine::Object& button) {
    GameState& state = Hub().GameState();
    state.StoryDependency = !state.StoryDependency;
    ShowSetting(button, "Story Dependency", state.StoryDependency);
}

void CheatPopupMenu::EconomySync() {
    const std::string folder = m_inputField->GetText();
    // Both checks come before the loop, so a missing location or a refused folder starts no
    // request at all. An empty folder is allowed and means that the files lie directly under the
    // base URL.
    if (DatabaseManager::BaseURL().empty()) return Log("There is no content location");
    if (!folder.empty() && !IsPlainFolder(folder)) return Log(folder + "->not a folder name");
    for (const std::string& customer : Hub().DatabaseManager().m_customers) StartRoutine(GetText(customer, folder));
}

// Takes both strings by value, because the routine goes on over later frames, when the folder text
// of EconomySync no longer exists.
engine::Routine CheatPopupMenu::GetText(std::string customer, std::string folder) {
    const engine::Device& device = engine::TheDevice();
    // Folder "test" and chapter "C4" give "test/C4.json"; without a folder it is "C4.json".
    const std::string blob = (folder.empty() ? "" : folder + "/") + customer + ".json";
    const auto request = device.http.Get(DatabaseManager::BaseURL() + blob);
    while (!request->done) co_await engine::NextFrame();

    // The order of the checks matters: the write happens inside the last condition, so a failed
    // request or a text that is no playable chapter does not replace a stored file. The stored
    // name depends on the chapter and the economy variant but not on the folder, so a download
    // from another folder takes the place of the previous one.
    if (!request->error.empty())
        Log(blob + "->" + request->error);
    else if (!IsPlayableChapter(request->body))
        Log(blob + "->not a playable chapter");
    else if (!device.storage.Write(MainDatabase::VariantFileName(customer, Hub().DatabaseManager().EconomyVariant()),
                                   request->body))
        Log(blob + "->could not be written");
    else
        Log(blob + " is downloaded");
}

void CheatPopupMenu::Log(const std::string& line) {
    m_log->SetText(m_log->GetText() + "\n" + line);
}

}  // namespace game
